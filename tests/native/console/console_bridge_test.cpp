#include "console/console_bridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/console_side.h"
#include "support/fake_clock.h"
#include "support/simulated_console.h"
#include "support/step_failures.h"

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
  testing::StepFailures stepFailures;
  testing::ConsoleSide side{console, clock, stepFailures};
  ConsoleBridge& bridge = side.bridge;
  CommandPacer& pacer = side.pacer;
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
  EXPECT_EQ(b.pacer.lastCommandAt(), std::nullopt);

  // The text is held up: no Enter follows it, since the input line may hold
  // something else when the Enter arrives; the line is typed again later, whole,
  // over itself.
  b.console.sendsFail = false;
  b.console.print("older\r\n");
  b.console.stallAtNextMessage(2);
  EXPECT_EQ(b.bridge.submitLine("say two"), SubmitOutcome::NotTyped);
  b.console.release();
  EXPECT_EQ(b.console.inputText(), "say two");
  EXPECT_TRUE(b.console.transcript.empty());
  EXPECT_EQ(b.bridge.submitLine("say two"), SubmitOutcome::Typed);
  EXPECT_EQ(b.pacer.lastCommandAt(), 500u);

  // The Enter is held up: it will arrive, so the line counts as typed, once, and
  // as sent when the console next answers.
  b.clock.now = 900;
  b.console.stallAtNextMessage(3);  // the input line read, the caret placed, the text put in
  EXPECT_EQ(b.bridge.submitLine("say three"), SubmitOutcome::Typed);
  EXPECT_EQ(b.pacer.lastCommandAt(), std::nullopt);
  b.clock.now = 3000;
  EXPECT_EQ(logTextOf(b.bridge), std::nullopt);  // still busy
  b.console.release();
  b.clock.now = 3100;
  EXPECT_TRUE(logTextOf(b.bridge).has_value());
  EXPECT_EQ(b.pacer.lastCommandAt(), 3100u);
  EXPECT_EQ(b.console.transcript, (std::vector<std::string>{"say two", "say three"}));
  // Only the game printed into the log: the bridge never changes it.
  EXPECT_EQ(b.console.logText(), "older\r\n]say two\r\n]say three\r\n");
}

// The user types into the game's input line too. A line goes in only where
// nothing of the user's would be lost, and Enter is pressed on it exactly.
TEST(ConsoleBridge, TheUsersTypingIsNeitherOverwrittenNorSentInsideALine) {
  struct Case {
    const char* what;
    std::string before;    // in the input line when the line is to go
    int keysAfter;         // the user's keys land after this many of the bridge's messages (0: none)
    std::string keys;
    SubmitOutcome outcome;
    std::string inputAfter;  // what the input line holds afterwards
  };
  // The bridge's messages: 1 the input line read, 2 the caret placed, 3 the text put in, 4 Enter on it.
  const Case cases[] = {
      {"an empty input line", "", 0, "", SubmitOutcome::Typed, ""},
      {"the user's half-typed line", "say I am typing a lon", 0, "", SubmitOutcome::UserTyping,
       "say I am typing a lon"},
      {"keys after the input line was found empty", "", 1, "g", SubmitOutcome::UserTyping, "g"},
      {"keys at the caret before the text", "", 2, "2u", SubmitOutcome::UserTyping, "2u"},
      {"keys after the text, before the Enter", "", 3, "usay", SubmitOutcome::UserTyping, "usay"},
      {"keys after the Enter", "", 4, "gg", SubmitOutcome::Typed, "gg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bridged b;
    b.console.userTypes(c.before);
    int messages = 0;
    b.console.afterEachMessage = [&] {
      if (++messages == c.keysAfter) b.console.userTypes(c.keys);
    };
    EXPECT_EQ(b.bridge.submitLine("say ^3Mira Sol"), c.outcome);
    EXPECT_EQ(b.console.inputText(), c.inputAfter);
    const bool typed = c.outcome == SubmitOutcome::Typed;
    EXPECT_EQ(b.console.transcript, typed ? std::vector<std::string>{"say ^3Mira Sol"} : std::vector<std::string>{});
    EXPECT_EQ(b.pacer.lastCommandAt().has_value(), typed);
  }
}

TEST(ConsoleBridge, KeysGivenBackLeaveTheCaretAfterThemAndTheLineGoesOnceTheInputLineIsFree) {
  Bridged b;
  int messages = 0;
  b.console.afterEachMessage = [&] {
    if (++messages == 3) b.console.userTypes("wh");
  };
  EXPECT_EQ(b.bridge.submitLine("say gg"), SubmitOutcome::UserTyping);
  b.console.afterEachMessage = nullptr;
  b.console.userTypes("y?");
  EXPECT_EQ(b.console.inputText(), "why?");
  EXPECT_EQ(b.bridge.submitLine("say gg"), SubmitOutcome::UserTyping);
  b.console.sendChar(b.console.inputLine, 13);  // the user sends their own line
  EXPECT_EQ(b.bridge.submitLine("say gg"), SubmitOutcome::Typed);
  EXPECT_EQ(b.console.transcript, (std::vector<std::string>{"why?", "say gg"}));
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
