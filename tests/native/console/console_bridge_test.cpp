#include "console/console_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/simulated_console.h"

namespace orvanta {
namespace {

using testing::SimulatedConsole;
using Layout = SimulatedConsole::Layout;

TEST(ConsoleBridge, WithoutAWorkingLogReadsNothingAndClearsNothing) {
  struct Case {
    const char* what;
    Layout layout;
    bool sendsFail;
  };
  for (const Case& c : {Case{"no console", Layout::Absent, false}, Case{"one edit child", Layout::OneEdit, false},
                        Case{"sends fail", Layout::Full, true}}) {
    SCOPED_TRACE(c.what);
    SimulatedConsole console(c.layout);
    console.print("printed\r\n");
    console.sendsFail = c.sendsFail;
    ConsoleBridge bridge(console);

    EXPECT_EQ(bridge.readLog(), "");
    bridge.clearLog();
    console.sendsFail = false;
    EXPECT_EQ(console.logText(), c.layout == Layout::Full ? "printed\r\n" : "");
  }
}

TEST(ConsoleBridge, SubmitLineReachesTheInputLineEvenWithoutALog) {
  for (Layout layout : {Layout::Full, Layout::OneEdit}) {
    SimulatedConsole console(layout);
    ConsoleBridge bridge(console);
    // Sent exactly as given: the empty line and a trailing blank too.
    bridge.submitLine("say ");
    bridge.submitLine("");
    EXPECT_EQ(console.transcript, (std::vector<std::string>{"say ", ""}));
  }
  SimulatedConsole none(Layout::Absent);
  ConsoleBridge bridge(none);
  bridge.submitLine("say hi");
  EXPECT_TRUE(none.transcript.empty());
}

TEST(ConsoleBridge, ReadLogReturnsExactlyTheTextWhoseLengthWasRead) {
  struct Case {
    const char* what;
    std::string log;
    std::string meanwhile;  // printed between the length query and the copy
    bool clearMeanwhile;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"empty log", "", "", false, ""},
      {"unchanged", "A\r\nB\r\n", "", false, "A\r\nB\r\n"},
      {"grew in between: newest output cut off", "A\r\n", "B\r\n", false, "A\r\n"},
      {"shrank in between: only what was copied", "A\r\nB\r\n", "C", true, "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimulatedConsole console;
    console.print(c.log);
    console.afterLogLength = [&] {
      if (c.clearMeanwhile) console.setText(console.log, "");
      console.print(c.meanwhile);
      console.afterLogLength = nullptr;
    };
    ConsoleBridge bridge(console);
    EXPECT_EQ(bridge.readLog(), c.expected);
  }
}

TEST(ConsoleBridge, ClearLogLeavesOnlyLaterOutput) {
  SimulatedConsole console;
  console.print("old\r\n");
  ConsoleBridge bridge(console);
  bridge.clearLog();
  console.print("new\r\n");
  EXPECT_EQ(bridge.readLog(), "new\r\n");
}

TEST(ConsoleBridge, TheFirstConsoleFoundSuppliesBothChildren) {
  SimulatedConsole console(Layout::Absent);
  // Windows of other classes, a top-level edit box among them, are passed over.
  console.addWindow("Notepad");
  console.addWindow("edit");
  console.open();
  const ConsoleHandles first{console.frame, console.inputLine, console.log};
  console.print("first\r\n");
  console.open();
  console.print("second\r\n");
  ConsoleBridge bridge(console);

  const ConsoleHandles found = bridge.locateConsole();
  EXPECT_EQ(found.frame, first.frame);
  EXPECT_EQ(found.inputLine, first.inputLine);
  EXPECT_EQ(found.log, first.log);
  EXPECT_EQ(bridge.locateInputLine(), first.inputLine);
  EXPECT_EQ(bridge.readLog(), "first\r\n");
  bridge.submitLine("say x");
  EXPECT_EQ(console.textOf(first.log), "first\r\n]say x\r\n");
  EXPECT_EQ(console.logText(), "second\r\n");
}

TEST(ConsoleBridge, FollowsTheGameBeingClosedAndRestarted) {
  SimulatedConsole console;
  ConsoleBridge bridge(console);
  const WindowHandle oldInput = bridge.locateInputLine();
  console.close();
  EXPECT_EQ(bridge.locateInputLine(), 0u);
  console.open();
  console.print("again\r\n");
  EXPECT_EQ(bridge.readLog(), "again\r\n");
  // A handle kept from before the restart reaches nothing.
  bridge.submitTo(oldInput, "say late");
  bridge.submitTo(0, "say nowhere");
  EXPECT_TRUE(console.transcript.empty());
}

}  // namespace
}  // namespace orvanta
