// The console bridge over the real window functions, against the stand-in console
// running as a process of its own: what it reads and types, and how it behaves when
// there is no console or the console's window thread hangs.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/console_bridge.h"
#include "console/win32/window_messaging.h"
#include "harness/scratch_folder.h"
#include "harness/standin_console.h"
#include "support/console_side.h"
#include "support/step_failures.h"
#include "test_support/waiting.h"
#include "vocabulary/win32/clock.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;
using test_support::waitUntil;
using Clock = std::chrono::steady_clock;

constexpr const char* kPlayer = "Tester";

std::chrono::milliseconds since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// The log's text, or a mark that the console did not answer.
std::string logOf(ConsoleBridge& bridge) {
  const std::optional<LogText> read = bridge.readLog();
  return read ? read->text : "<no answer>";
}

// A stand-in console of its own for each test, ended by its handle.
class ConsoleMessagingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(waitUntil([] { return FindWindowA(kConsoleClass, nullptr) == nullptr; }, 5000))
        << "a console from elsewhere is still open";
    const harness::ScratchFolder folder = harness::emptyScratchFolder("Console Folder");
    console_ = harness::StandinConsole::start(folder.path, folder.file("console transcript.txt"), kPlayer);
    ASSERT_NE(console_.window(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return printBox() != 0; })) << "the stand-in console did not appear";
  }

  void TearDown() override { console_.process().stop(); }

  ConsoleHandles handles() { return bridge_.locateConsole(); }

  // The stand-in's third edit box prints what it is given, as if the game printed it.
  WindowHandle printBox() {
    const ConsoleHandles console = handles();
    return console.log == 0 ? 0 : windows_.findChild(console.frame, console.log, kEditClass);
  }

  void print(const std::string& line) {
    const WindowHandle box = printBox();
    ASSERT_EQ(windows_.setText(box, line), SendOutcome::Delivered);
    ASSERT_EQ(windows_.sendChar(box, 13), SendOutcome::Delivered);
  }

  // The console takes the command at once and runs it from its message loop a
  // moment later; the pause makes sure it sleeps before the next send arrives.
  void hangConsole() {
    bridge_.submitLine("hang 3000");
    Sleep(200);
  }

  // The commands of the transcript, without their times, which must be whole milliseconds.
  std::vector<std::string> commandsReceived() {
    std::vector<std::string> commands;
    for (const harness::ReceivedCommand& command : console_.received()) {
      // A record without its time, or a line folded into the one before, is a line that lacked one.
      EXPECT_TRUE(command.ms.has_value() && command.text.find('\n') == std::string::npos) << command.text;
      commands.push_back(command.text);
    }
    return commands;
  }

  harness::StandinConsole console_;
  Win32WindowMessaging windows_;
  Win32Clock clock_;
  testing::StepFailures stepFailures_;
  testing::ConsoleSide side_{windows_, clock_, stepFailures_};
  ConsoleBridge& bridge_ = side_.bridge;
};

struct LogCase {
  const char* name;
  std::vector<std::string> printed;
  std::string log;
};

// Keeps test listings readable: the case's name, not a dump of its bytes.
void PrintTo(const LogCase& logCase, std::ostream* out) { *out << logCase.name; }

std::vector<LogCase> logCases() {
  // More than the 30,000 characters an edit box holds by default.
  std::vector<std::string> longLog(320, std::string(100, 'x'));
  std::string longText;
  for (const std::string& line : longLog) longText += line + "\r\n";
  return {
      {"Empty", {}, ""},
      {"Lines", {"Bob was sabered by Exact Name", "", "  two blanks first"},
       "Bob was sabered by Exact Name\r\n\r\n  two blanks first\r\n"},
      {"ColourCodesDropped", {"^1Mira ^7Sol^7: ^2gg ^^ ^! 5^"}, "Mira Sol: gg ^^ ^! 5^\r\n"},
      {"AnsiBytes", {"caf\xE9 \xA7 \xFF"}, "caf\xE9 \xA7 \xFF\r\n"},
      {"Long", longLog, longText},
  };
}

class ReadLogTest : public ConsoleMessagingTest, public ::testing::WithParamInterface<LogCase> {};

TEST_P(ReadLogTest, GivesExactlyWhatTheConsolePrinted) {
  for (const std::string& line : GetParam().printed) print(line);
  EXPECT_EQ(logOf(bridge_), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Printed, ReadLogTest, ::testing::ValuesIn(logCases()), ::testing::PrintToStringParamName());

TEST_F(ConsoleMessagingTest, SubmittedLinesArriveExactlyAsSent) {
  const std::vector<std::string> lines = {"say hello there", "say ", "", "g_gravity 800", "amlogin p^1ss;w\xE9 "};
  for (const std::string& line : lines) bridge_.submitLine(line);

  EXPECT_EQ(commandsReceived(), lines);
  const std::optional<std::string> inputLine = windows_.getText(handles().inputLine, 100);
  EXPECT_EQ(inputLine, "");
  // The console ran "say hello there" (and nothing for the empty say): the chat line follows.
  const std::string chat = std::string(kPlayer) + ": hello there\r\n";
  EXPECT_TRUE(waitUntil([&] { return logOf(bridge_).find(chat) != std::string::npos; }, 5000));
  const std::string log = logOf(bridge_);
  EXPECT_NE(log.find("]say hello there\r\n]say \r\n]\r\n]g_gravity 800\r\n]amlogin pss;w\xE9 \r\n"), std::string::npos)
      << log;
  EXPECT_EQ(log.find(std::string(kPlayer) + ": \r\n"), std::string::npos) << log;
}

// While the console's window thread sleeps, one send waits out the reply timeout
// and every later one fails at once; when the console wakes, sends work again.
TEST_F(ConsoleMessagingTest, AHungConsoleNeverBlocksTheCallerForLong) {
  const ConsoleHandles console = handles();
  hangConsole();

  const Clock::time_point hungAt = Clock::now();
  EXPECT_EQ(windows_.getTextLength(console.log), std::nullopt);
  EXPECT_LT(since(hungAt), 1500ms) << "the first send must give up after about 250 ms, not wait out the hang";

  const Clock::time_point later = Clock::now();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(bridge_.readLog(), std::nullopt) << "a hung console is no empty log";
    EXPECT_EQ(windows_.getText(console.log, 10), std::nullopt);
    EXPECT_EQ(windows_.setText(console.inputLine, "say lost"), SendOutcome::NotDelivered);
    EXPECT_EQ(windows_.sendChar(console.inputLine, 13), SendOutcome::NotDelivered);
    EXPECT_EQ(bridge_.submitLine("say lost"), SubmitOutcome::NotTyped);
  }
  EXPECT_LT(since(later), 1000ms) << "sends while the worker is busy must fail without waiting";

  ASSERT_TRUE(waitUntil([&] { return windows_.getTextLength(console.log).has_value(); }, 10000));
  EXPECT_EQ(logOf(bridge_), "]hang 3000\r\n");
  bridge_.submitLine("say back again");
  EXPECT_EQ(commandsReceived(), (std::vector<std::string>{"hang 3000", "say back again"}));
}

TEST_F(ConsoleMessagingTest, DroppingTheMessagingDoesNotWaitForAHungConsole) {
  const WindowHandle log = handles().log;
  hangConsole();
  const Clock::time_point start = Clock::now();
  {
    Win32WindowMessaging abandoned(100ms);
    EXPECT_EQ(abandoned.getTextLength(log), std::nullopt);
  }
  EXPECT_LT(since(start), 1500ms);
}

TEST_F(ConsoleMessagingTest, SendsToAClosedConsoleFail) {
  const ConsoleHandles console = handles();
  console_.process().stop();
  ASSERT_TRUE(waitUntil([] { return FindWindowA(kConsoleClass, nullptr) == nullptr; }));

  EXPECT_EQ(windows_.getTextLength(console.log), std::nullopt);
  EXPECT_EQ(windows_.getText(console.log, 10), std::nullopt);
  EXPECT_EQ(windows_.setText(console.inputLine, "say anyone?"), SendOutcome::NotDelivered);
  EXPECT_EQ(windows_.sendChar(console.inputLine, 13), SendOutcome::NotDelivered);
}

// No console at all: nothing is sent, so nothing can wait; a long reply timeout
// shows that no call waits for one.
TEST(NoConsoleTest, EveryOperationReturnsAtOnceWithoutEffect) {
  ASSERT_EQ(FindWindowA(kConsoleClass, nullptr), nullptr);
  Win32WindowMessaging windows(2000ms);
  Win32Clock clock;
  testing::StepFailures stepFailures;
  testing::ConsoleSide side(windows, clock, stepFailures);
  ConsoleBridge& bridge = side.bridge;

  const Clock::time_point start = Clock::now();
  const ConsoleHandles console = bridge.locateConsole();
  EXPECT_EQ(console.frame, 0u);
  EXPECT_EQ(console.inputLine, 0u);
  EXPECT_EQ(console.log, 0u);
  EXPECT_EQ(windows.findChild(0, 0, kEditClass), 0u) << "no parent must not mean the desktop";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(logOf(bridge), "");
    EXPECT_EQ(bridge.submitLine("say nobody"), SubmitOutcome::NoConsole);
  }
  EXPECT_EQ(windows.getTextLength(0), std::nullopt);
  EXPECT_EQ(windows.getText(0, 10), std::nullopt);
  EXPECT_EQ(windows.setText(0, "x"), SendOutcome::NotDelivered);
  EXPECT_EQ(windows.sendChar(0, 13), SendOutcome::NotDelivered);
  EXPECT_LT(since(start), 2000ms);
}

}  // namespace
}  // namespace orvanta
