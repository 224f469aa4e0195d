#include "console/console_bridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/fake_clock.h"
#include "support/simulated_console.h"

namespace orvanta {
namespace {

using testing::FakeClock;
using testing::SimulatedConsole;
using Layout = SimulatedConsole::Layout;

std::optional<std::string> logTextOf(ConsoleBridge& bridge) {
  const std::optional<LogText> read = bridge.readLog();
  return read ? std::optional<std::string>(read->text) : std::nullopt;
}

// A bridge over a simulated console, with the record of what it typed.
struct Bridged {
  explicit Bridged(Layout layout = Layout::Full) : console(layout) {}
  SimulatedConsole console;
  FakeClock clock;
  TypedLines typed{clock};
  ConsoleBridge bridge{console, typed};
};

TEST(ConsoleBridge, WithoutAWorkingLogReadsNothingAndTellsAStalledConsoleApart) {
  struct Case {
    const char* what;
    Layout layout;
    bool sendsFail;
    std::optional<std::string> read;
  };
  for (const Case& c : {Case{"no console", Layout::Absent, false, ""}, Case{"one edit child", Layout::OneEdit, false, ""},
                        Case{"sends fail", Layout::Full, true, std::nullopt}}) {
    SCOPED_TRACE(c.what);
    Bridged b(c.layout);
    b.console.print("printed\r\n");
    b.console.sendsFail = c.sendsFail;
    EXPECT_EQ(logTextOf(b.bridge), c.read);
    b.console.sendsFail = false;
    EXPECT_EQ(b.console.logText(), c.layout == Layout::Full ? "printed\r\n" : "");
  }
}

TEST(ConsoleBridge, SubmitLineReachesTheInputLineEvenWithoutALog) {
  for (Layout layout : {Layout::Full, Layout::OneEdit}) {
    Bridged b(layout);
    // Sent exactly as given: the empty line and a trailing blank too.
    EXPECT_EQ(b.bridge.submitLine("say "), SubmitOutcome::Typed);
    EXPECT_EQ(b.bridge.submitLine(""), SubmitOutcome::Typed);
    EXPECT_EQ(b.console.transcript, (std::vector<std::string>{"say ", ""}));
  }
  Bridged none(Layout::Absent);
  EXPECT_EQ(none.bridge.submitLine("say hi"), SubmitOutcome::NoConsole);
  EXPECT_TRUE(none.console.transcript.empty());
}

TEST(ConsoleBridge, ALineIsTypedWhenItsEnterLeftAfterItsTextAndOnlyThen) {
  Bridged b;
  b.clock.now = 500;
  b.console.sendsFail = true;
  EXPECT_EQ(b.bridge.submitLine("say one"), SubmitOutcome::NotTyped);
  EXPECT_EQ(b.typed.lastCommandAt(), std::nullopt);

  // The text is held up: no Enter follows it, since the input line may hold
  // something else when the Enter arrives; the line is typed again later, whole.
  b.console.sendsFail = false;
  b.console.print("older\r\n");
  b.console.stallAtNextMessage();
  EXPECT_EQ(b.bridge.submitLine("say two"), SubmitOutcome::NotTyped);
  b.console.release();
  EXPECT_EQ(b.console.inputText(), "say two");
  EXPECT_TRUE(b.console.transcript.empty());
  EXPECT_EQ(b.bridge.submitLine("say two"), SubmitOutcome::Typed);
  EXPECT_EQ(b.typed.lastCommandAt(), 500u);

  // The Enter is held up: it will arrive, so the line counts as typed, once, and
  // as sent when the console next answers.
  b.clock.now = 900;
  b.console.stallAtNextMessage(1);
  EXPECT_EQ(b.bridge.submitLine("say three"), SubmitOutcome::Typed);
  EXPECT_EQ(b.typed.lastCommandAt(), std::nullopt);
  b.clock.now = 3000;
  EXPECT_EQ(logTextOf(b.bridge), std::nullopt);  // still busy
  b.console.release();
  b.clock.now = 3100;
  EXPECT_TRUE(logTextOf(b.bridge).has_value());
  EXPECT_EQ(b.typed.lastCommandAt(), 3100u);
  EXPECT_EQ(b.console.transcript, (std::vector<std::string>{"say two", "say three"}));
  // Only the game printed into the log: the bridge never changes it.
  EXPECT_EQ(b.console.logText(), "older\r\n]say two\r\n]say three\r\n");
}

// The game may print anywhere in its log while a read asks for it: the read is
// the text as copied, never cut to the room the last read's length gave.
TEST(ConsoleBridge, AReadIsOneSnapshotOfTheLogHoweverTheGamePrintsMeanwhile) {
  const std::string beyondTheRoom(kReadRoom + 100, 'x');
  struct Case {
    const char* what;
    std::string log;
    std::size_t caret;      // where the game prints meanwhile
    std::string meanwhile;  // printed while the text is asked for
    bool clearMeanwhile;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"empty log", "", 0, "", false, ""},
      {"unchanged", "A\r\nB\r\n", 6, "", false, "A\r\nB\r\n"},
      {"printed at the end", "A\r\n", 3, "B\r\n", false, "A\r\nB\r\n"},
      {"printed in the middle", "A\r\nC\r\n", 3, "B\r\n", false, "A\r\nB\r\nC\r\n"},
      {"emptied and printed", "A\r\nB\r\n", 0, "C", true, "C"},
      {"more than the room asked for", "A\r\n", 0, beyondTheRoom, false, beyondTheRoom + "A\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bridged b;
    b.console.print(c.log);
    b.console.selectInLog(c.caret, c.caret);
    b.console.beforeLogCopy = [&] {
      if (c.clearMeanwhile) b.console.setText(b.console.log, "");
      b.console.print(c.meanwhile);
      b.console.beforeLogCopy = nullptr;
    };
    EXPECT_EQ(logTextOf(b.bridge), c.expected);
  }
}

// A read is one message while the log grows within the room that the last
// read's length gave; a log that passed it is asked for again, with more room.
TEST(ConsoleBridge, AReadIsOneMessageUnlessTheLogOutgrewTheRoom) {
  Bridged b;
  const std::string chat = "Gorrin Vale: line of the talk\r\n";
  std::string log;
  for (int i = 0; i < 100; ++i) log += chat;
  b.console.print(log);
  ASSERT_EQ(logTextOf(b.bridge), log);  // the first read knows no length: it takes what the room needs
  const int firstRead = b.console.logMessages;
  for (int i = 0; i < 3; ++i) {
    b.console.print(chat);
    log += chat;
  }
  EXPECT_EQ(logTextOf(b.bridge), log);
  EXPECT_EQ(b.console.logMessages, firstRead + 1);
  const std::string burst(log.size(), 'x');
  b.console.print(burst);
  EXPECT_EQ(logTextOf(b.bridge), log + burst);
  EXPECT_EQ(b.console.logMessages, firstRead + 3);
}

TEST(ConsoleBridge, TheFirstConsoleFoundSuppliesBothChildren) {
  Bridged b(Layout::Absent);
  SimulatedConsole& console = b.console;
  // Windows of other classes, a top-level edit box among them, are passed over.
  console.addWindow("Notepad");
  console.addWindow("edit");
  console.open();
  const ConsoleHandles first{console.frame, console.inputLine, console.log};
  console.print("first\r\n");
  console.open();
  console.print("second\r\n");

  const ConsoleHandles found = b.bridge.locateConsole();
  EXPECT_EQ(found.frame, first.frame);
  EXPECT_EQ(found.inputLine, first.inputLine);
  EXPECT_EQ(found.log, first.log);
  EXPECT_EQ(b.bridge.inputLineOf(found.frame), first.inputLine);
  EXPECT_EQ(b.bridge.readLog()->window, first.log);
  EXPECT_EQ(b.bridge.readLog()->frame, first.frame);
  EXPECT_EQ(logTextOf(b.bridge), "first\r\n");
  b.bridge.submitLine("say x");
  EXPECT_EQ(console.textOf(first.log), "first\r\n]say x\r\n");
  EXPECT_EQ(console.logText(), "second\r\n");

  // Every console's log is found, top to bottom; the one brought to the top is read.
  EXPECT_EQ(b.bridge.openLogs(), (std::vector<WindowHandle>{first.log, console.log}));
  console.raise(console.frame);
  EXPECT_EQ(b.bridge.openLogs(), (std::vector<WindowHandle>{console.log, first.log}));
  EXPECT_EQ(logTextOf(b.bridge), "second\r\n");
}

TEST(ConsoleBridge, FollowsTheGameBeingClosedAndRestarted) {
  Bridged b;
  const WindowHandle oldFrame = b.console.frame;
  const WindowHandle oldInput = b.bridge.inputLineOf(oldFrame);
  EXPECT_EQ(oldInput, b.console.inputLine);
  b.console.close();
  EXPECT_EQ(b.bridge.inputLineOf(oldFrame), 0u);
  b.console.open();
  b.console.print("again\r\n");
  EXPECT_EQ(logTextOf(b.bridge), "again\r\n");
  // A handle kept from before the restart reaches nothing.
  EXPECT_EQ(b.bridge.submitTo(oldInput, "say late"), SubmitOutcome::NotTyped);
  EXPECT_EQ(b.bridge.submitTo(0, "say nowhere"), SubmitOutcome::NoConsole);
  EXPECT_TRUE(b.console.transcript.empty());
}

}  // namespace
}  // namespace orvanta
