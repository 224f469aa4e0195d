// The log watcher of the real orvanta.exe against the real stand-in console: lines the game prints, replies
// the program types, the statistics it keeps, and how it copes with a console that closes, restarts or hangs.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "harness/printed_log.h"
#include "harness/process.h"
#include "harness/program_under_test.h"
#include "harness/scratch_folder.h"
#include "harness/settings_registry.h"
#include "harness/standin_console.h"
#include "harness/window_driver.h"
#include "test_support/file_bytes.h"
#include "test_support/waiting.h"
#include "ui/main_window_form.h"

namespace orvanta {
namespace {

using namespace harness;
using namespace test_support;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// The program's name until it learns another one: the default of the setting "name".
const std::string kDefaultName = "Exact Name";
const std::string kStatisticsFile = "skarvel.dll";
// The program's commands go out at least this long after the command before, the user's own included.
constexpr unsigned long long kSpacingMs = 1150;

class WatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    endStartedPrograms();
    clearSettings();
    folder_ = freshScratchFolder(WithGame::no);
  }

  // A transcript per start, so a restarted console doesn't write over what the one before received.
  StandinConsole& startConsole(const std::string& player = kDefaultName, StandinModes modes = {}) {
    const std::string transcript = folder_.file("console-" + std::to_string(consoles_.size() + 1) + ".txt");
    consoles_.push_back(StandinConsole::start(folder_.path, transcript, player, modes));
    EXPECT_NE(consoles_.back().window(), nullptr) << "the stand-in console did not appear";
    return consoles_.back();
  }

  // Once the main window shows, the poll timer runs; once the console's log shows in it, the program watches.
  void startProgram() {
    window_ = startOrvanta(program_, folder_);
    ASSERT_NE(window_, nullptr) << "the main window did not show";
    if (!consoles_.empty()) {
      ASSERT_TRUE(waitUntilWatching(window_, consoles_.back()));
    }
  }

  std::string shown(Field field) const { return textOf(controlOf(window_, field)); }

  std::string statisticsFile() const { return fileBytes(folder_.file(kStatisticsFile)).value_or(""); }

  // The reply has been typed, and the console has printed its echo and, once back from the server, its chat line
  // after logBefore, all that the game printed until then: the program changed nothing in the log. The chat line
  // is then the program's current line.
  void expectAnsweredWith(StandinConsole& console, std::size_t commandCount, const std::string& reply,
                          const std::string& logBefore) {
    ASSERT_TRUE(console.waitForCommands(commandCount)) << "no reply to the line";
    const std::string typed = console.commands().at(commandCount - 1);
    EXPECT_EQ(typed, reply);
    EXPECT_TRUE(waitUntil([&] { return console.log() == logBefore + answerLines(console, typed); }))
        << "the log is not as the game printed it: " << console.log();
    const std::string chat = console.chatLineOf(typed);
    EXPECT_TRUE(waitUntil([&] { return shown(Field::CurrentLine) == chat; })) << shown(Field::CurrentLine);
  }

  // Has the game print `printed` and expects the program to answer it with its commandCount-th command.
  void expectPrintAnsweredWith(StandinConsole& console, const std::string& printed, std::size_t commandCount,
                               const std::string& reply) {
    const std::string before = console.log();
    console.print(printed);
    expectAnsweredWith(console, commandCount, reply, before + shownText(printed));
  }

  ScratchFolder folder_;
  std::deque<StandinConsole> consoles_;  // in the order started; at most one runs at a time
  Process program_;
  HWND window_ = nullptr;
};

TEST_F(WatcherTest, KillsAndKicksAreAnsweredFromTheTemplatesAndCounted) {
  struct Kill {
    const char* printed;
    const char* reply;
  };
  const std::vector<Kill> kills = {
      {"Bob^7 was sabered by Exact Name^7", "say ^3Bob^1,You are the ^51^1 person i have killed."},
      {"^1Mira ^7Sol^7 received a kick from Exact Name^7", "say ^1Haha, Mira Sol, you shit head, i kicked you."},
      {"Bob^7 was sabered by Exact Name^7", "say ^3Bob^1,You are the ^53^1 person i have killed."},
  };
  StandinConsole& console = startConsole();
  startProgram();
  ASSERT_EQ(shown(Field::KillTotal), "0") << "a first start counts from 0";

  for (std::size_t i = 0; i < kills.size(); ++i) {
    SCOPED_TRACE(kills[i].printed);
    expectPrintAnsweredWith(console, kills[i].printed, i + 1, kills[i].reply);
    const std::string total = std::to_string(i + 1);
    EXPECT_EQ(shown(Field::KillTotal), total);
    EXPECT_EQ(storedText("program", "kills"), total);
  }
  // A victim's stored count runs one ahead of the kills: the first kill stores 2.
  EXPECT_EQ(statisticsFile(), "[Bob]\r\nkills=3\r\n[Mira Sol]\r\nkills=2\r\n");
}

// Another tool, or the player, may have stored the total as a number: it is the total all the same.
TEST_F(WatcherTest, ATotalStoredAsANumberIsLoadedAndCountedOn) {
  storeNumberSetting("program", "kills", 57);
  StandinConsole& console = startConsole();
  startProgram();
  EXPECT_EQ(shown(Field::KillTotal), "57");

  expectPrintAnsweredWith(console, "Bob^7 was sabered by Exact Name^7", 1,
                          "say ^3Bob^1,You are the ^558^1 person i have killed.");
  EXPECT_EQ(shown(Field::KillTotal), "58");
  const std::optional<StoredValue> stored = storedSetting("program", "kills");
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(stored->data, "58");
}

TEST_F(WatcherTest, TheNameEchoTakesTheNameOverAndLaterLinesAreMatchedByIt) {
  StandinConsole& console = startConsole("Tavik Rhee");
  startProgram();
  ASSERT_EQ(shown(Field::PlayerName), kDefaultName);

  const std::string before = console.log();
  console.type("name");
  expectAnsweredWith(console, 2, "say ^5Tavik Rhee ^1has signed in.",
                     before + "]name\r\n\"name\" is:\"Tavik Rhee\" default:\"Padawan\"\r\n");
  EXPECT_EQ(shown(Field::PlayerName), "Tavik Rhee");
  EXPECT_EQ(storedText("program", "name"), "Tavik Rhee");

  expectPrintAnsweredWith(console, "Bob^7 was sabered by Tavik Rhee^7", 3,
                          "say ^3Bob^1,You are the ^51^1 person i have killed.");
}

// The program reads the log only when the poll timer ticks, so when a kill is answered tells when the timer ticked.
TEST_F(WatcherTest, ARefreshIntervalTypedIntoItsBoxReArmsTheRunningTimer) {
  constexpr unsigned long long kLongestMs = 9999;  // the most the box takes
  StandinConsole& console = startConsole();
  startProgram();
  // The hidden box is six Tabs from the log box; the Tab that reaches it selects its text, which is typed over.
  const auto typeInterval = [&](const std::string& interval) {
    HWND box = controlOf(window_, Field::RefreshMs);
    ASSERT_EQ(tabFromLogBoxUntilFocused(window_, box, 6), 6);
    typeText(box, interval);
    ASSERT_TRUE(waitUntil([&] { return storedText("program", "refresh") == interval; }))
        << storedText("program", "refresh");
  };

  // From the default 10 ms to the longest: the tick that reads the kill is ten seconds off, which leaves seven
  // for a slow machine beyond the three looked at.
  ASSERT_NO_FATAL_FAILURE(typeInterval(std::to_string(kLongestMs)));
  console.print("Bob^7 was sabered by Exact Name^7");
  EXPECT_FALSE(console.waitForCommands(1, 3000)) << "answered at once: the timer kept its old interval";
  ASSERT_TRUE(console.waitForCommands(1, kLongestMs + kPatientMs)) << "never answered";

  // Back to a short interval: the next tick comes at once, not when the long wait since the tick that answered
  // Bob runs out. The reply keeps its spacing after the one before; the bound leaves more than seven seconds.
  ASSERT_NO_FATAL_FAILURE(typeInterval("50"));
  console.print("Ann^7 was sabered by Exact Name^7");
  ASSERT_TRUE(console.waitForCommands(2, kLongestMs + kPatientMs)) << "never answered";
  const std::vector<ReceivedCommand> replies = console.received();
  ASSERT_TRUE(replies[0].ms && replies[1].ms);
  EXPECT_LT(*replies[1].ms, *replies[0].ms + kLongestMs - 1000)
      << "answered only when the long interval ran out: the timer was not re-armed";
}

// The rules that wait a second before they answer. The console records an echo command and prints its line
// at once, so the echo's time in the transcript is when the line appeared.
struct DelayedReply {
  const char* name;
  const char* echoed;  // raw game output, as the console prints it
  std::string reply;   // for the time of day, what comes before the time
  bool endsWithTime;
};

void PrintTo(const DelayedReply& delayed, std::ostream* out) { *out << delayed.name; }

class DelayedReplyTest : public WatcherTest, public ::testing::WithParamInterface<DelayedReply> {};

// Time as 100-ns units, for whole-second steps.
unsigned long long unitsOf(const FILETIME& file) {
  return (static_cast<unsigned long long>(file.dwHighDateTime) << 32) | file.dwLowDateTime;
}
FILETIME fileTimeOf(unsigned long long units) {
  return {static_cast<DWORD>(units & 0xFFFFFFFFu), static_cast<DWORD>(units >> 32)};
}
constexpr unsigned long long kUnitsPerMs = 10'000;

// The local time offset from now, as a file time.
FILETIME localTimeIn(std::chrono::milliseconds offset) {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  const FILETIME shifted = fileTimeOf(unitsOf(now) + static_cast<unsigned long long>(offset.count()) * kUnitsPerMs);
  FILETIME local{};
  FileTimeToLocalFileTime(&shifted, &local);
  return local;
}

// The times of day, as the program writes them, of every second from `from` to `to`.
std::set<std::string> timesOfDayBetween(const FILETIME& from, const FILETIME& to) {
  constexpr unsigned long long kSecond = 1000 * kUnitsPerMs;
  std::set<std::string> times;
  for (unsigned long long t = unitsOf(from) / kSecond * kSecond; t <= unitsOf(to); t += kSecond) {
    const FILETIME file = fileTimeOf(t);
    SYSTEMTIME time{};
    FileTimeToSystemTime(&file, &time);
    char text[100] = {};
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &time, nullptr, text, sizeof text);
    times.insert(text);
  }
  return times;
}

TEST_P(DelayedReplyTest, AnswersNoSoonerThanASecondAfterTheLineAppeared) {
  storeSetting("program", "kills", "41");
  StandinConsole& console = startConsole();
  startProgram();

  const FILETIME earliestAnswer = localTimeIn(1000ms);
  const std::string echo = std::string("echo ") + GetParam().echoed;
  console.type(echo);
  // The console's echo of the command is no request; the line the command prints is.
  ASSERT_TRUE(console.waitForCommands(2)) << "no reply to the line";
  const FILETIME latestAnswer = localTimeIn(0ms);

  const std::vector<ReceivedCommand> received = console.received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].text, echo);
  ASSERT_TRUE(received[0].ms && received[1].ms);
  // A second after its line, and the program's spacing after the user's echo command.
  EXPECT_GE(*received[1].ms, *received[0].ms + kSpacingMs) << "answered too soon";
  const std::string& reply = received[1].text;
  if (GetParam().endsWithTime) {
    ASSERT_EQ(reply.substr(0, GetParam().reply.size()), GetParam().reply);
    const std::set<std::string> times = timesOfDayBetween(earliestAnswer, latestAnswer);
    EXPECT_EQ(times.count(reply.substr(GetParam().reply.size())), 1u)
        << "the time must be taken when the reply is sent, after the wait: " << reply;
  } else {
    EXPECT_EQ(reply, GetParam().reply);
  }
  // The echo command printed the line, and the log stays as printed.
  EXPECT_TRUE(logIsAsPrinted(console, {kWatchingLine, shownLines(GetParam().echoed).front()}));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DelayedReplyTest,
    ::testing::Values(DelayedReply{"EnteringTheGame", "Exact Name^7 entered the game", "say ^1Vexdal's ^5Orvanta v1.0",
                                   false},
                      DelayedReply{"TimeRequest", "Exact Name^7: ^2!time", "say ^5It is currently ", true},
                      DelayedReply{"TotalRequest", "Exact Name^7: ^2!kills",
                                   "say ^1I have killed a total of ^541^1 people.", false}),
    ::testing::PrintToStringParamName());

// What the user types shows in the log as "]" and the command, and only what the command prints is news: one
// kill, not a second one of "]echo Bob". Another player's chat that quotes the user's lines asks for nothing.
TEST_F(WatcherTest, ATypedCommandCountsForWhatItPrintsAndQuotedRequestsForNothing) {
  StandinConsole& console = startConsole();
  startProgram();
  console.print("Kyle^7: ^2Exact Name: !kills\\nKyle^7: ^2Exact Name entered the game");
  console.type("echo Bob^7 was sabered by Exact Name^7");
  const std::string reply = "say ^3Bob^1,You are the ^51^1 person i have killed.";
  ASSERT_TRUE(console.waitForCommands(2)) << "no reply to the kill";
  EXPECT_EQ(console.commands().at(1), reply);
  // Any further reply would follow within its spacing after this one, or a second after its line.
  EXPECT_EQ(console.commandsBeyond(2, 3 * kSpacingMs).size(), 2u) << console.commands().back();
  EXPECT_EQ(shown(Field::KillTotal), "1");
  EXPECT_TRUE(waitUntil([&] { return storedText("program", "kills") == "1"; })) << storedText("program", "kills");
  EXPECT_EQ(statisticsFile(), "[Bob]\r\nkills=2\r\n");
}

// The user's death is counted and kept in the registry, never answered: the kill the game prints after it gets
// the program's first command and is counted as ever. Until the death, the registry has no death total at all.
TEST_F(WatcherTest, TheUsersDeathIsStoredAndOnlyTheKillAfterItIsAnswered) {
  StandinConsole& console = startConsole();
  startProgram();
  EXPECT_EQ(storedText("program", "deaths"), "<missing>") << "start-up wrote a death total";

  const std::string death = "Exact Name^7 was sabered by Bob^7";
  const std::string kill = "Bob^7 was sabered by Exact Name^7";
  const std::string before = console.log();
  console.print(death);
  console.print(kill);
  expectAnsweredWith(console, 1, "say ^3Bob^1,You are the ^51^1 person i have killed.",
                     before + shownText(death) + shownText(kill));
  EXPECT_EQ(console.commandsBeyond(1, 3 * kSpacingMs).size(), 1u) << console.commands().back();

  EXPECT_TRUE(waitUntil([&] { return storedText("program", "deaths") == "1"; })) << storedText("program", "deaths");
  const std::optional<StoredValue> deaths = storedSetting("program", "deaths");
  ASSERT_TRUE(deaths.has_value());
  EXPECT_EQ(deaths->type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(shown(Field::KillTotal), "1");
  EXPECT_TRUE(waitUntil([&] { return storedText("program", "kills") == "1"; })) << storedText("program", "kills");
  EXPECT_EQ(statisticsFile(), "[Bob]\r\nkills=2\r\n");
}

// Two kills in one print: the second reply waits its turn, and the game closes meanwhile. Nothing can be typed
// for it, but both kills are counted all the same.
TEST_F(WatcherTest, AKillWhoseReplyWaitsWhenTheConsoleClosesIsStillCounted) {
  StandinConsole& console = startConsole();
  startProgram();
  console.print("Bob^7 was sabered by Exact Name^7\\nAnn^7 was sabered by Exact Name^7");
  ASSERT_TRUE(console.waitForCommands(1)) << "no reply to the first kill";
  PostMessageA(console.window(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(console.process().waitForExit(kPatientMs).has_value()) << "the console did not close";

  ASSERT_TRUE(waitUntil([&] { return shown(Field::KillTotal) == "2"; })) << "the kills were not counted";
  EXPECT_TRUE(waitUntil([&] { return storedText("program", "kills") == "2"; }));
  EXPECT_EQ(statisticsFile(), "[Bob]\r\nkills=2\r\n[Ann]\r\nkills=2\r\n");
  EXPECT_TRUE(waitUntil([&] { return shown(Field::ConsoleLog).empty(); }))
      << "the log of the closed console is still shown";
  EXPECT_EQ(console.commands(), std::vector<std::string>{"say ^3Bob^1,You are the ^51^1 person i have killed."});
}

TEST_F(WatcherTest, AConsoleClosedAndStartedAgainIsFoundAgain) {
  StandinConsole& first = startConsole();
  startProgram();
  expectPrintAnsweredWith(first, "Bob^7 was sabered by Exact Name^7", 1,
                          "say ^3Bob^1,You are the ^51^1 person i have killed.");

  first.type("quit");
  ASSERT_TRUE(first.process().waitForExit(kPatientMs).has_value()) << "the console did not quit";
  ASSERT_TRUE(waitUntil([&] { return shown(Field::ConsoleLog).empty(); }));

  StandinConsole& second = startConsole();
  expectPrintAnsweredWith(second, "Gorrin Vale^7 was sabered by Exact Name^7", 1,
                          "say ^3Gorrin Vale^1,You are the ^52^1 person i have killed.");
  EXPECT_EQ(storedText("program", "kills"), "2");
  EXPECT_EQ(consoles_.front().commands(),
            (std::vector<std::string>{"say ^3Bob^1,You are the ^51^1 person i have killed.", "quit"}));
}

// The game's window thread stops while it loads a map. The program must stay usable all the while, and find
// the console again when it wakes.
TEST_F(WatcherTest, WhileTheConsoleHangsTheWindowKeepsAnsweringAndAfterwardsKillsAreAnsweredAgain) {
  constexpr auto kHang = 10s;
  StandinConsole& console = startConsole();
  startProgram();

  const SteadyClock::time_point hangStarted = SteadyClock::now();
  console.type("hang " + std::to_string(std::chrono::milliseconds(kHang).count()));
  // Several seconds of the program's ticks meeting the hung console. The keys go through the program's message
  // loop, which a thread stuck in a send to the console would not run; sent messages would still be answered.
  const HWND chatBox = controlOf(window_, Field::ChatText);
  for (int probe = 0; probe < 10; ++probe) {
    const std::string text = "still here " + std::to_string(probe);
    setTextOf(chatBox, "");
    typeText(chatBox, text);
    EXPECT_TRUE(waitUntil([&] { return textOf(chatBox) == text; })) << textOf(chatBox);
    EXPECT_EQ(shown(Field::PlayerName), kDefaultName);
    Sleep(300);
  }
  const auto probed = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - hangStarted);
  EXPECT_LT(probed.count(), std::chrono::milliseconds(kHang).count())
      << "the window answered only once the console woke up";

  // Reading the log and printing into it both wait until the console is awake.
  expectPrintAnsweredWith(console, "Bob^7 was sabered by Exact Name^7", 2,
                          "say ^3Bob^1,You are the ^51^1 person i have killed.");
}

// Another program's console of the same class, or a game printing a very long line, need not start its log
// afresh. However long the line the program is given, its window keeps taking input and the kill after it is
// answered.
TEST_F(WatcherTest, AHugeLineWithoutAnEndNeitherStopsTheWindowNorHidesTheKillAfterIt) {
  StandinConsole& console = startConsole(kDefaultName, {.unlimitedLog = true});
  startProgram();
  const std::string piece(64 * 1024, 'x');
  const HWND chatBox = controlOf(window_, Field::ChatText);
  for (int i = 0; i < 16; ++i) {
    console.print(piece + "\\");  // a backslash at the end: no line end
    const std::string text = "typed " + std::to_string(i);
    setTextOf(chatBox, "");
    typeText(chatBox, text);
    EXPECT_TRUE(waitUntil([&] { return textOf(chatBox) == text; }, 2000)) << "the window stopped taking input";
  }
  ASSERT_GT(console.log().size(), 1'000'000u);
  console.print("\\nBob^7 was sabered by Exact Name^7");
  ASSERT_TRUE(console.waitForCommands(1)) << "the kill after the huge line was not answered";
  EXPECT_EQ(console.commands().at(0), "say ^3Bob^1,You are the ^51^1 person i have killed.");
  EXPECT_LE(shown(Field::ConsoleLog).size(), 32768u);
}

// Player names are chosen by other players. What the program cuts from a line and types back must stay one
// chat line: the console would run a ';' as the end of a command.
struct CraftedLine {
  const char* name;
  const char* printed;
  const char* reply;
};

void PrintTo(const CraftedLine& crafted, std::ostream* out) { *out << crafted.name; }

class CraftedLineTest : public WatcherTest, public ::testing::WithParamInterface<CraftedLine> {};

TEST_P(CraftedLineTest, IsAnsweredWithOneChatLineOnly) {
  StandinConsole& console = startConsole();
  startProgram();
  expectPrintAnsweredWith(console, GetParam().printed, 1, GetParam().reply);
  EXPECT_EQ(console.commands(), std::vector<std::string>{GetParam().reply});
  EXPECT_TRUE(console.process().running());
  EXPECT_TRUE(IsWindow(console.window()));
}

INSTANTIATE_TEST_SUITE_P(
    Injection, CraftedLineTest,
    ::testing::Values(CraftedLine{"Victim", "x;quit; was sabered by Exact Name",
                                  "say ^3xquit^1,You are the ^51^1 person i have killed."},
                      CraftedLine{"EchoedName", "\"name\" is:\"Ev\"il;quit^7\" default:\"Padawan^7\"",
                                  "say ^5Evilquit ^1has signed in."}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace orvanta
