// The log watcher of the real orvanta.exe against a console that does not wait for it: kill lines printed in
// bursts, lines that arrive while a reply waits, another player's chat slipping in between the program's own
// messages, and a server that ignores a command within a second of the one before. Every kill line must be
// counted and answered once, no more, and the counts kept must agree with the lines printed.

#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "harness/process.h"
#include "harness/program_under_test.h"
#include "harness/scratch_folder.h"
#include "harness/settings_registry.h"
#include "harness/standin_console.h"
#include "test_support/file_bytes.h"
#include "test_support/waiting.h"

namespace orvanta {
namespace {

using namespace harness;
using namespace test_support;

const std::string kName = "Exact Name";
// The server's flood protection: a command within this of the one before is ignored.
constexpr unsigned long long kFloodMs = 1000;

std::string killLine(const std::string& victim) { return victim + "^7 was sabered by " + kName + "^7"; }

std::string killReply(const std::string& victim, std::size_t total) {
  return "say ^3" + victim + "^1,You are the ^5" + std::to_string(total) + "^1 person i have killed.";
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The per-victim file as the profile functions write it: "[victim]" then "kills=<n>", lines ending in CR LF.
std::map<std::string, std::string> victimCounts(const std::string& fileText) {
  std::map<std::string, std::string> counts;
  std::string section;
  for (std::size_t start = 0; start < fileText.size();) {
    std::size_t end = fileText.find("\r\n", start);
    if (end == std::string::npos) end = fileText.size();
    const std::string line = fileText.substr(start, end - start);
    if (startsWith(line, "[") && line.back() == ']') section = line.substr(1, line.size() - 2);
    else if (startsWith(line, "kills=")) counts[section] = line.substr(6);
    start = end + 2;
  }
  return counts;
}

class RaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    endStartedPrograms();
    clearSettings();
    folder_ = freshScratchFolder(WithGame::no);
  }

  void start(StandinModes modes) {
    modes.floodProtect = true;
    console_ = StandinConsole::start(folder_.path, folder_.file("console transcript.txt"), kName, modes);
    ASSERT_NE(console_.window(), nullptr);
    window_ = startOrvanta(program_, folder_);
    ASSERT_NE(window_, nullptr) << "the main window did not show";
    ASSERT_TRUE(waitUntilWatching(window_, console_));
  }

  std::vector<ReceivedCommand> replies() const {
    std::vector<ReceivedCommand> says;
    for (const ReceivedCommand& command : console_.received()) {
      if (startsWith(command.text, "say ")) says.push_back(command);
    }
    return says;
  }

  // Waits for `count` replies, allowing each its second behind the one before, then a while longer for any
  // reply too many; gives what arrived.
  std::vector<ReceivedCommand> repliesSettled(std::size_t count, DWORD settleMs = 2000) const {
    waitUntil([&] { return replies().size() >= count; }, 2000 + 1500 * static_cast<DWORD>(count));
    Sleep(settleMs);
    return replies();
  }

  // The replies the kills expected and `others` more, each at least the flood wait after the one before and
  // each accepted by the server; the total and the per-victim file count exactly the victims, in order.
  void expectEachKillAnsweredAndCountedOnce(const std::vector<std::string>& victims,
                                            const std::vector<std::string>& otherReplyPrefixes = {}) {
    const std::vector<ReceivedCommand> got = repliesSettled(victims.size() + otherReplyPrefixes.size());
    std::vector<std::string> killReplies;
    std::vector<std::string> otherReplies;
    for (const ReceivedCommand& reply : got) {
      (startsWith(reply.text, "say ^3") ? killReplies : otherReplies).push_back(reply.text);
    }
    std::vector<std::string> expected;
    std::map<std::string, int> killsOf;
    for (const std::string& victim : victims) {
      expected.push_back(killReply(victim, expected.size() + 1));
      ++killsOf[victim];
    }
    EXPECT_EQ(killReplies, expected);
    ASSERT_EQ(otherReplies.size(), otherReplyPrefixes.size()) << ::testing::PrintToString(otherReplies);
    for (std::size_t i = 0; i < otherReplies.size(); ++i) EXPECT_TRUE(startsWith(otherReplies[i], otherReplyPrefixes[i]));

    for (std::size_t i = 1; i < got.size(); ++i) {
      ASSERT_TRUE(got[i].ms && got[i - 1].ms);
      EXPECT_GE(*got[i].ms, *got[i - 1].ms + kFloodMs) << "too soon after the reply before: " << got[i].text;
    }
    EXPECT_EQ(console_.accepted().size(), got.size()) << "replies the server ignored";

    EXPECT_EQ(storedText("program", "kills"), std::to_string(victims.size()));
    std::map<std::string, std::string> expectedCounts;
    for (const auto& [victim, kills] : killsOf) expectedCounts[victim] = std::to_string(kills + 1);
    EXPECT_EQ(victimCounts(fileBytes(folder_.file("skarvel.dll")).value_or("")), expectedCounts);
  }

  ScratchFolder folder_;
  StandinConsole console_;
  Process program_;
  HWND window_ = nullptr;
};

// What the game prints, one entry per print: its lines joined by the console's line-break escape.
struct Print {
  DWORD afterMs;  // after the print before
  std::string lines;
};

struct Burst {
  const char* name;
  std::vector<Print> prints;
  std::vector<std::string> victims;
  std::vector<std::string> otherReplyPrefixes;
};

void PrintTo(const Burst& burst, std::ostream* out) { *out << burst.name; }

const std::vector<Burst> kBursts = {
    {"KillsInPrintsOfTheirOwn",
     {{0, killLine("Bob")}, {1200, killLine("Gorrin Vale")}, {1200, killLine("^1Mira ^7Sol")}},
     {"Bob", "Gorrin Vale", "Mira Sol"},
     {}},
    {"TwoKillsInOnePrint", {{0, killLine("Bob") + "\\n" + killLine("Gorrin Vale")}}, {"Bob", "Gorrin Vale"}, {}},
    {"AKillAndAnotherLineInOnePrint", {{0, killLine("Bob") + "\\nGorrin Vale^7: ^2nice one"}}, {"Bob"}, {}},
    {"AKillWhileATimeRequestWaits",
     {{0, kName + "^7: ^2!time"}, {300, killLine("Bob")}},
     {"Bob"},
     {"say ^5It is currently "}},
};

class BurstTest : public RaceTest, public ::testing::WithParamInterface<std::tuple<Burst, bool>> {};

TEST_P(BurstTest, EveryKillLineIsAnsweredAndCountedOnce) {
  const auto& [burst, race] = GetParam();
  start({.race = race});
  for (const Print& print : burst.prints) {
    Sleep(print.afterMs);
    console_.print(print.lines);
  }
  expectEachKillAnsweredAndCountedOnce(burst.victims, burst.otherReplyPrefixes);
}

INSTANTIATE_TEST_SUITE_P(Prints, BurstTest, ::testing::Combine(::testing::ValuesIn(kBursts), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Burst, bool>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Racing" : "");
                         });

using RepeatTest = RaceTest;

// The same line twice is two kills once the first has been answered and is gone from the log.
TEST_F(RepeatTest, TheSameKillPrintedAgainCountsAgain) {
  start({});
  console_.print(killLine("Bob"));
  ASSERT_TRUE(waitUntil([&] { return !replies().empty(); }, 5000)) << "no reply to the first kill";
  ASSERT_TRUE(waitUntil([&] { return console_.log().find("was sabered") == std::string::npos; }, 5000))
      << "the answered kill stayed in the log: " << console_.log();
  Sleep(1000);
  console_.print(killLine("Bob"));
  expectEachKillAnsweredAndCountedOnce({"Bob", "Bob"});
}

// The console echoes what the program typed, and the server sends its chat back: with a template that names the
// user after "by ", both lines read like a kill, and neither is one.
TEST_F(RepeatTest, TheEchoesOfAReplyThatReadsLikeAKillAreNoKill) {
  storeSetting("messages", "sabermsg", "%n was beaten by " + kName);
  start({});
  console_.print(killLine("Bob"));
  const std::vector<ReceivedCommand> got = repliesSettled(1, 3000);
  std::vector<std::string> texts;
  for (const ReceivedCommand& reply : got) texts.push_back(reply.text);
  EXPECT_EQ(texts, std::vector<std::string>{"say Bob was beaten by " + kName});
  EXPECT_EQ(storedText("program", "kills"), "1");
  EXPECT_EQ(victimCounts(fileBytes(folder_.file("skarvel.dll")).value_or("")),
            (std::map<std::string, std::string>{{"Bob", "2"}}));
}

}  // namespace
}  // namespace orvanta
