// The log watcher of the real orvanta.exe against a console and a server as the game's really are: kill lines
// printed in bursts and among chat, the user's own commands, a console that stalls at the program's Enter, a log
// that begins afresh or that the user selected a line in, another player's chat slipping in between the program's
// own messages, a per-victim file that another program holds, and a server whose clock moves in frames behind a
// network's delay and that ignores a command within a second of the one before. Every kill must be counted once,
// every reply typed must be one the server takes, and the console's log must stay exactly as the game printed it.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "harness/printed_log.h"
#include "harness/settings_registry.h"
#include "harness/standin_console.h"
#include "harness/watched_console_test.h"
#include "test_support/file_bytes.h"
#include "test_support/waiting.h"

namespace orvanta {
namespace {

using namespace harness;
using namespace test_support;

// What the game, its player or another program does, afterMs after the step before.
struct Step {
  enum class Kind { Print, Type, StallAtNextEnter, HoldCountsFile, ReleaseCountsFile };
  Kind kind;
  DWORD afterMs = 0;
  std::string text = {};  // Print: the lines, joined by the console's "\n" escape; Type: the user's command
  unsigned stallMs = 0;    // StallAtNextEnter
};

Step printed(DWORD afterMs, std::string lines) { return {Step::Kind::Print, afterMs, std::move(lines)}; }
Step typedByUser(DWORD afterMs, std::string command) { return {Step::Kind::Type, afterMs, std::move(command)}; }
Step stallAtNextEnter(unsigned ms) { return {Step::Kind::StallAtNextEnter, 0, "", ms}; }
// Another program (a virus scanner, a backup tool) opens the per-victim file with no sharing, and lets it go.
Step holdCountsFile(DWORD afterMs) { return {Step::Kind::HoldCountsFile, afterMs}; }
Step releaseCountsFile(DWORD afterMs) { return {Step::Kind::ReleaseCountsFile, afterMs}; }

// The watcher's fixture, taking a pattern's steps in turn; a per-victim file held by the test is let go after it.
class RaceTest : public WatchedConsoleTest {
 protected:
  void TearDown() override { releaseCountsFile(); }

  void take(const Step& step) {
    Sleep(step.afterMs);
    switch (step.kind) {
      case Step::Kind::Print:
        print(step.text);
        break;
      case Step::Kind::Type:
        typeAsUser(step.text);
        break;
      case Step::Kind::StallAtNextEnter:
        console_.stallAtNextEnter(step.stallMs);
        break;
      case Step::Kind::HoldCountsFile:
        // Between two of the program's writes, which open the file only for a moment.
        ASSERT_TRUE(waitUntil(
            [&] {
              countsHeld_ = CreateFileA(folder_.file(kCountsFile).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
              return countsHeld_ != INVALID_HANDLE_VALUE;
            },
            5000))
            << "the per-victim file could not be opened alone: " << GetLastError();
        break;
      case Step::Kind::ReleaseCountsFile:
        releaseCountsFile();
        break;
    }
  }

  void releaseCountsFile() {
    if (countsHeld_ != INVALID_HANDLE_VALUE) CloseHandle(countsHeld_);
    countsHeld_ = INVALID_HANDLE_VALUE;
  }

  HANDLE countsHeld_ = INVALID_HANDLE_VALUE;
};

// What the game and its player do, and what the program must make of it.
struct Pattern {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> victims;  // in the order killed
  std::vector<std::string> otherReplyPrefixes = {};
  bool allAnswered = true;        // false: more kills at once than replies fit into a reply's lifetime
  std::string countsBefore = {};  // the per-victim file before the program starts; empty: none
  bool alsoRacing = false;        // run again with another player's chat between the program's messages
};

void PrintTo(const Pattern& pattern, std::ostream* out) { *out << pattern.name; }

const std::vector<std::string> kFiveVictims = {"Bob", "Gorrin Vale", "Mira Sol", "Kwasi", "Tavik Rhee"};
// With the same victim twice in a row: two identical lines are two kills.
const std::vector<std::string> kTwelveVictims = {"Bob",        "Bob",         "Gorrin Vale", "Mira Sol",
                                                 "Kwasi",      "Bob",         "Tavik Rhee",  "Gorrin Vale",
                                                 "Kwasi",      "Mira Sol",    "Bob",         "Tavik Rhee"};

const std::vector<Pattern> kPatterns = {
    {.name = "KillsInPrintsOfTheirOwn",
     .steps = {printed(0, killLine("Bob")), printed(1200, killLine("Gorrin Vale")),
               printed(1200, killLine("^1Mira ^7Sol"))},
     .victims = {"Bob", "Gorrin Vale", "Mira Sol"},
     .alsoRacing = true},
    {.name = "TwoKillsInOnePrint",
     .steps = {printed(0, killLines({"Bob", "Gorrin Vale"}))},
     .victims = {"Bob", "Gorrin Vale"},
     .alsoRacing = true},
    {.name = "FiveKillsInOnePrint", .steps = {printed(0, killLines(kFiveVictims))}, .victims = kFiveVictims,
     .alsoRacing = true},
    // 12 replies 1.15 s apart take longer than a reply lives: the last ones are dropped, the kills all counted.
    {.name = "TwelveKillsInOnePrint",
     .steps = {printed(0, killLines(kTwelveVictims))},
     .victims = kTwelveVictims,
     .allAnswered = false},
    {.name = "AKillAndAnotherLineInOnePrint",
     .steps = {printed(0, killLine("Bob") + "\\nGorrin Vale^7: ^2nice one")},
     .victims = {"Bob"},
     .alsoRacing = true},
    // Other players' chat that reads like a kill is none; a victim named with "was" in it is cut at the last one.
    {.name = "KillsInSuccessivePrintsAmongChat",
     .steps = {printed(0, "Mira^7: ^2gg all"),
               printed(100, killLine("Bob") + "\\nKyle^7: ^2I was sabered by " + kName + " lol"),
               printed(250, "Kyle^7: ^2lol by " + kName + "\\n" + killLine("Kwasi")),
               printed(400, "Mira^7: ^2who is next?"), printed(150, killLine("Bob was here") + "\\nMira^7: ^2nice")},
     .victims = {"Bob", "Kwasi", "Bob was here"},
     .alsoRacing = true},
    {.name = "AKillWhileATimeRequestWaits",
     .steps = {printed(0, kName + "^7: ^2!time"), printed(300, killLine("Bob"))},
     .victims = {"Bob"},
     .otherReplyPrefixes = {"say ^5It is currently "},
     .alsoRacing = true},
    // The user's chat and console commands reach the server as the program's replies do.
    {.name = "AKillAfterTheUsersOwnChatLine",
     .steps = {typedByUser(0, "say hello all"), printed(300, killLine("Bob"))},
     .victims = {"Bob"}},
    {.name = "AKillAfterAConsoleCommandTheUserTyped",
     .steps = {typedByUser(0, "g_gravity 800"), printed(300, killLine("Bob"))},
     .victims = {"Bob"}},
    // The program gives up waiting for its Enter long before the console takes it.
    {.name = "AKillQueuedBehindAnEnterTheConsoleStallsAt",
     .steps = {stallAtNextEnter(2000), printed(0, killLines({"Bob", "Gorrin Vale"}))},
     .victims = {"Bob", "Gorrin Vale"}},
    // Bob's earlier count must go on, not start again at 1, though the file can't be read while it is held.
    {.name = "TwoKillsWhileAnotherProgramHoldsTheCountsFile",
     .steps = {holdCountsFile(0), printed(500, killLine("Bob")), printed(1000, killLine("Gorrin Vale")),
               releaseCountsFile(1500)},
     .victims = {"Bob", "Gorrin Vale"},
     .countsBefore = "[Bob]\r\nkills=3\r\n"},
};

std::vector<std::tuple<Pattern, bool>> patternRuns() {
  std::vector<std::tuple<Pattern, bool>> runs;
  for (const Pattern& pattern : kPatterns) {
    runs.emplace_back(pattern, false);
    if (pattern.alsoRacing) runs.emplace_back(pattern, true);
  }
  return runs;
}

class PatternTest : public RaceTest, public ::testing::WithParamInterface<std::tuple<Pattern, bool>> {};

TEST_P(PatternTest, EveryKillIsCountedOnceEveryReplyTakenAndTheLogLeftAsPrinted) {
  const auto& [pattern, racing] = GetParam();
  ASSERT_NO_FATAL_FAILURE(start({.race = racing}, pattern.countsBefore));
  for (const Step& step : pattern.steps) ASSERT_NO_FATAL_FAILURE(take(step));
  if (pattern.allAnswered) {
    waitForReplies(pattern.victims.size() + pattern.otherReplyPrefixes.size());
  } else {
    Sleep(kReplyLifetimeMs + kSettleMs);
  }
  expectEachKillCountedOnceAndEveryReplyTaken(pattern.victims, pattern.otherReplyPrefixes, pattern.allAnswered);
  EXPECT_TRUE(logIsAsPrinted(console_, printed_));
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternTest, ::testing::ValuesIn(patternRuns()),
                         [](const ::testing::TestParamInfo<std::tuple<Pattern, bool>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Racing" : "");
                         });

// The log begins afresh with the print that passes its limit, which replaces all of it: here the print right
// after a reply, with a kill as its first line, whether the reply's chat line comes back before it or after.
TEST_F(RaceTest, AKillAtTheFrontOfALogBegunAfreshRightAfterAReplyIsCountedAndAnswered) {
  ASSERT_NO_FATAL_FAILURE(start({}));
  const std::string first = killLine("Bob");
  const std::string firstReply = killReply("Bob", 1);
  const std::string next = killLine("Gorrin Vale") + "\\nGorrin Vale^7: ^2a lucky swing, nothing more";
  // Room after the reply's echo for its chat line, but not for the next print, whichever of them comes first.
  const std::size_t room = console_.chatLineOf(firstReply).size() + 2 + 8;
  ASSERT_LT(room, shownText(next).size());
  // Nothing has been removed from the log, nor has it begun afresh: it holds all that was printed.
  const std::size_t printedSoFar = console_.log().size();
  const std::size_t fill = kGameLogLimit - room - shownText(first).size() -
                           (StandinConsole::echoLineOf(firstReply).size() + 2) - printedSoFar;
  // Lines of up to 100 characters (CR LF included), 30 a print; none shorter than 10.
  for (std::size_t left = fill; left > 0;) {
    std::string lines;
    for (int line = 0; line < 30 && left > 0; ++line) {
      const std::size_t length = left <= 100 ? left : std::min<std::size_t>(100, left - 10);
      lines += (lines.empty() ? "" : "\\n") + std::string(length - 2, '.');
      left -= length;
    }
    print(lines);
  }
  ASSERT_EQ(console_.log().size(), printedSoFar + fill);

  print(first);
  ASSERT_TRUE(console_.waitForCommands(1, 5000)) << "no reply to the first kill";
  // The console echoes the reply on the Enter, before it handles the print.
  print(next);
  ASSERT_TRUE(console_.log().starts_with(shownText(next))) << "the log did not begin afresh: " << console_.log();

  waitForReplies(2);
  expectEachKillCountedOnceAndEveryReplyTaken({"Bob", "Gorrin Vale"});
  EXPECT_TRUE(logIsAsPrinted(console_, printed_));
}

// The user drags over a line in the middle of the console's log; the game's next print replaces it, and the
// prints after it follow it there, before the lines below.
TEST_F(RaceTest, KillsPrintedOverALineTheUserSelectedInTheMiddleAreCountedAndAnswered) {
  ASSERT_NO_FATAL_FAILURE(start({}));
  print("Kyle^7: ^2first\\nKyle^7: ^2second\\nKyle^7: ^2third");
  const std::string before = console_.log();
  const std::string selected = "Kyle: second\r\n";
  const std::size_t at = before.find(selected);
  ASSERT_NE(at, std::string::npos) << before;
  console_.selectInLog(static_cast<int>(at), static_cast<int>(at + selected.size()));

  const std::string bobAnswered = shownText(killLine("Bob")) + answerLines(console_, killReply("Bob", 1));
  const std::string annAnswered = shownText(killLine("Ann")) + answerLines(console_, killReply("Ann", 2));
  print(killLine("Bob"));
  // The next kill after the reply's chat line, so that where each line lands is known.
  ASSERT_TRUE(waitUntil([&] { return console_.log().find(bobAnswered) != std::string::npos; }, 5000))
      << console_.log();
  print(killLine("Ann"));
  waitForReplies(2);
  expectEachKillCountedOnceAndEveryReplyTaken({"Bob", "Ann"});
  const std::string expected = before.substr(0, at) + bobAnswered + annAnswered + "Kyle: third\r\n";
  EXPECT_TRUE(waitUntil([&] { return console_.log() == expected; }, 5000)) << console_.log();
}

// The same line again is another kill, though the first is still in the log.
TEST_F(RaceTest, TheSameKillPrintedAgainCountsAgain) {
  ASSERT_NO_FATAL_FAILURE(start({}));
  print(killLine("Bob"));
  ASSERT_TRUE(waitUntil([&] { return !replies().empty(); }, 5000)) << "no reply to the first kill";
  print(killLine("Bob"));
  waitForReplies(2);
  expectEachKillCountedOnceAndEveryReplyTaken({"Bob", "Bob"});
  EXPECT_TRUE(logIsAsPrinted(console_, printed_));
}

// The console echoes what the program typed, and the server sends its chat back: with a template that names the
// user after "by ", both lines read like a kill, and neither is one.
TEST_F(RaceTest, TheEchoesOfAReplyThatReadsLikeAKillAreNoKill) {
  storeSetting("messages", "sabermsg", "%n was beaten by " + kName);
  ASSERT_NO_FATAL_FAILURE(start({}));
  print(killLine("Bob"));
  waitForReplies(1);
  EXPECT_EQ(replies(), std::vector<std::string>{"say Bob was beaten by " + kName});
  EXPECT_EQ(storedText("program", "kills"), "1");
  EXPECT_EQ(victimCounts(fileBytes(folder_.file(kCountsFile)).value_or("")),
            (std::map<std::string, std::string>{{"Bob", "2"}}));
  EXPECT_TRUE(logIsAsPrinted(console_, printed_));
}

// The server sends back only the first 150 characters of a chat text. The echo of a longer reply is still the
// program's own: one that begins like the user's "!time" request is no request.
TEST_F(RaceTest, TheChatOfALongReplyCutByTheServerIsStillTheProgramsOwn) {
  storeSetting("messages", "sabermsg", "!time for %n: " + std::string(180, 'x'));
  ASSERT_NO_FATAL_FAILURE(start({}));
  print(killLine("Bob"));
  waitForReplies(1);
  Sleep(static_cast<DWORD>(kSpacingMs));  // time enough for a time reply to the echo
  EXPECT_EQ(replies(), std::vector<std::string>{"say !time for Bob: " + std::string(180, 'x')});
  EXPECT_EQ(storedText("program", "kills"), "1");
  EXPECT_TRUE(logIsAsPrinted(console_, printed_));
}

}  // namespace
}  // namespace orvanta
