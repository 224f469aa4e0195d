// The log watcher of the real orvanta.exe where the game prints away from the end of its log: the user clicked into
// the console's log, at the left edge of an old kill line or to the right of it, and from then on every print lands
// there; or the program was closed and started again beside a console whose log already holds a kill. What the log
// held before is history, however the game's prints land around it: every kill is counted once and answered once.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "harness/printed_log.h"
#include "harness/program_under_test.h"
#include "harness/settings_registry.h"
#include "harness/standin_console.h"
#include "harness/watched_console_test.h"
#include "test_support/waiting.h"

namespace orvanta {
namespace {

using namespace harness;
using namespace test_support;

// The victim goes on chatting after his death. Racing, he is the stand-in's other player, whose chat then lands in
// front of his kill line after every message from outside.
const std::string kVictim = "Racer";
// Chat of the victim and of others, as the game prints it.
const std::vector<std::string> kChat = {"Racer^7: ^2that was a lucky swing", "Kyle^7: ^2gg",
                                        "Racer^7: ^2rematch, now", "Mira^7: ^2lol", "Gorrin Vale^7: ^2who is next?"};
// About 20 chat lines a second.
constexpr DWORD kChatEveryMs = 50;

class CaretTest : public WatchedConsoleTest {
 protected:
  // Has the game print victim's kill, then waits until the program's reply to it, as the total-th kill, has come
  // back as chat: nothing more is then on its way to the log but what the test prints (and, racing, the other
  // player's chat).
  ::testing::AssertionResult killAnswered(const std::string& victim, std::size_t total) {
    print(killLine(victim));
    const std::string chatLine = console_.chatLineOf(killReply(victim, total));
    if (waitUntil([&] { return console_.log().find(chatLine) != std::string::npos; }, 10000)) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the answer to the kill of " << victim << " did not come back:\n"
                                         << console_.log();
  }

  // That many lines of chat, one print each, kChatEveryMs apart; returns them as the log shows them.
  std::string chat(std::size_t lines) {
    std::string shown;
    for (std::size_t i = 0; i < lines; ++i) {
      Sleep(kChatEveryMs);
      print(kChat[i % kChat.size()]);
      shown += shownText(kChat[i % kChat.size()]);
    }
    return shown;
  }
};

// The user clicks at the left edge of an answered kill's line; from then on the game prints every line in front of
// it, the victim's chat among them, for some three seconds. Racing, the other player's chat comes after every message
// from outside as well.
class ChatInFrontOfAnOldKillLineTest : public CaretTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChatInFrontOfAnOldKillLineTest, LeavesTheKillCountedAndAnsweredOnce) {
  const bool racing = GetParam();
  ASSERT_NO_FATAL_FAILURE(start({.race = racing}));
  ASSERT_TRUE(killAnswered(kVictim, 1));
  const std::string before = console_.log();
  const std::size_t at = before.find(shownText(killLine(kVictim)));
  ASSERT_NE(at, std::string::npos) << before;
  console_.selectInLog(static_cast<int>(at), static_cast<int>(at));

  const std::string chatted = chat(60);
  waitForReplies(1);
  expectEachKillCountedOnceAndEveryReplyTaken({kVictim});
  // Racing, the other player's lines land among the chat, and behind the kill line before the click: where each
  // went is the stand-in's timing, not the program's doing.
  if (!racing) {
    EXPECT_EQ(console_.log(), before.substr(0, at) + chatted + before.substr(at));
  }
}

INSTANTIATE_TEST_SUITE_P(Caret, ChatInFrontOfAnOldKillLineTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Racing" : "Normally");
                         });

// What the game prints first at the end of an old kill line's text, before its CR LF, where a click to the right of
// the line puts the caret: a chat line, and the user's next kill after it; or the next kill itself.
struct AtTheLineEnd {
  const char* name;
  std::string printedFirst;  // empty: the next kill is the first print there
};

void PrintTo(const AtTheLineEnd& landing, std::ostream* out) { *out << landing.name; }

const std::vector<AtTheLineEnd> kAtTheLineEnd = {
    {.name = "AChatLineThenTheNextKill", .printedFirst = "Kyle^7: ^2nice one"},
    {.name = "TheNextKill", .printedFirst = ""},
};

class PrintsAtTheEndOfAnOldKillLineTest : public CaretTest, public ::testing::WithParamInterface<AtTheLineEnd> {};

TEST_P(PrintsAtTheEndOfAnOldKillLineTest, CountAndAnswerOnlyTheNewKillByItsOwnVictim) {
  const AtTheLineEnd& landing = GetParam();
  ASSERT_NO_FATAL_FAILURE(start({}));
  ASSERT_TRUE(killAnswered("Bob", 1));
  const std::string before = console_.log();
  const std::string bobLine = shownLines(killLine("Bob")).front();
  const std::size_t lineAt = before.find(bobLine + "\r\n");
  ASSERT_NE(lineAt, std::string::npos) << before;
  const std::size_t at = lineAt + bobLine.size();
  console_.selectInLog(static_cast<int>(at), static_cast<int>(at));

  std::string landed;
  if (!landing.printedFirst.empty()) {
    print(landing.printedFirst);
    landed = shownText(landing.printedFirst);
    // The program has read the old kill line with the chat after it before the next kill comes.
    ASSERT_TRUE(waitUntilLogBoxShows(window_, bobLine + shownLines(landing.printedFirst).front()));
  }
  print(killLine("Ann"));
  waitForReplies(2);
  expectEachKillCountedOnceAndEveryReplyTaken({"Bob", "Ann"});
  // The caret moves on with each print: the reply's echo and chat line follow the kill there.
  const std::string expected = before.substr(0, at) + landed + shownText(killLine("Ann")) +
                               answerLines(console_, killReply("Ann", 2)) + before.substr(at);
  EXPECT_TRUE(waitUntil([&] { return console_.log() == expected; }, 5000)) << console_.log();
}

INSTANTIATE_TEST_SUITE_P(Caret, PrintsAtTheEndOfAnOldKillLineTest, ::testing::ValuesIn(kAtTheLineEnd),
                         [](const ::testing::TestParamInfo<AtTheLineEnd>& info) {
                           return std::string(info.param.name);
                         });

// When the user closes the program after a kill: while its reply waits its turn behind the user's own chat, or
// once the reply has come back.
struct Closing {
  const char* name;
  bool onceAnswered;
};

void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

const std::vector<Closing> kClosings = {
    {.name = "WhileTheReplyWaits", .onceAnswered = false},
    {.name = "OnceTheReplyCameBack", .onceAnswered = true},
};

class StartedAgainBesideTheSameConsoleTest : public CaretTest, public ::testing::WithParamInterface<Closing> {};

// The log of the console that was open when the program started is history: the copy started again neither counts
// nor answers the kill in it, however newly printed, and takes the kill printed after more chat as the next one.
TEST_P(StartedAgainBesideTheSameConsoleTest, NeitherCountsNorAnswersTheKillInTheLogItFound) {
  const Closing& closing = GetParam();
  ASSERT_NO_FATAL_FAILURE(start({}));
  typeAsUser("say brb");
  // The user's chat comes back before the kill, which so is the log's newest line until it is answered.
  const std::string usersChat = console_.chatLineOf("say brb");
  ASSERT_TRUE(waitUntil([&] { return console_.log().find(usersChat) != std::string::npos; }, 5000));
  std::string newestLine;
  if (closing.onceAnswered) {
    ASSERT_TRUE(killAnswered("Bob", 1));
    newestLine = console_.chatLineOf(killReply("Bob", 1));
  } else {
    print(killLine("Bob"));
    ASSERT_TRUE(waitUntil([&] { return storedText("program", "kills") == "1"; }, 5000)) << "the kill went uncounted";
    newestLine = shownLines(killLine("Bob")).front();
  }
  PostMessageA(window_, WM_CLOSE, 0, 0);
  ASSERT_TRUE(program_.waitForExit(kPatientMs).has_value()) << "the program still runs";
  // A reply still waiting ends with the program.
  const std::vector<std::string> answeredBefore = replies();
  if (!closing.onceAnswered) {
    ASSERT_TRUE(answeredBefore.empty()) << "the reply did not wait: " << answeredBefore[0];
  }

  window_ = startOrvanta(program_, folder_);
  ASSERT_NE(window_, nullptr) << "the main window did not show again";
  // The program has read the log as it found it, its newest line too, before anything more is printed.
  ASSERT_TRUE(waitUntilLogBoxShows(window_, newestLine));
  ASSERT_TRUE(waitUntilWatching(window_, console_));
  printed_.push_back(kWatchingLine);
  chat(20);
  print(killLine("Ann"));
  waitForReplies(answeredBefore.size() + 1);

  std::vector<std::string> expected = answeredBefore;
  expected.push_back(killReply("Ann", 2));
  EXPECT_EQ(replies(), expected);
  ASSERT_NO_FATAL_FAILURE(expectRepliesSpacedAndTaken());
  expectKillsCounted({"Bob", "Ann"});
  EXPECT_TRUE(logIsAsPrinted(console_, printed_));
}

INSTANTIATE_TEST_SUITE_P(Caret, StartedAgainBesideTheSameConsoleTest, ::testing::ValuesIn(kClosings),
                         [](const ::testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvanta
