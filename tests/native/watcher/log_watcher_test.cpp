#include "watcher/log_watcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fake_clock.h"
#include "support/fakes.h"
#include "support/simulated_console.h"

namespace orvanta {
namespace {

using testing::FakeClock;
using testing::FakeTimeOfDay;
using testing::FakeWindow;
using testing::InMemoryProfile;
using testing::InMemoryStore;
using testing::SimulatedConsole;
using Strings = std::vector<std::string>;

constexpr const char* kSaberTemplate = "^3%n^1,You are the ^5%s^1 person i have killed.";
constexpr const char* kKickTemplate = "^1Haha, %n, you shit head, i kicked you.";

class TimeThatFails : public FakeTimeOfDay {
 public:
  std::string now() override {
    if (fails) throw std::runtime_error("no time");
    return FakeTimeOfDay::now();
  }
  bool fails = false;
};

std::string saberReply(const std::string& victim, int total) {
  return "say ^3" + victim + "^1,You are the ^5" + std::to_string(total) + "^1 person i have killed.";
}

class LogWatcherTest : public ::testing::Test {
 protected:
  LogWatcherTest() {
    // Time passes while the program works, as it does on the desktop.
    clock.step = 1;
    window.texts[Field::Text3] = "Bob";
    window.texts[Field::Label1] = "12";
    window.texts[Field::Label7] = kSaberTemplate;
    window.texts[Field::Label8] = kKickTemplate;
    time.text = "10:00:00";
    // What the clock reads when the console runs a command.
    console.onCommand = [this](const std::string&) { commandTimes.push_back(clock.now); };
    // The program has been watching since before the game printed anything.
    watcher.tick();
  }

  // Ticks every 10 ms for the given time.
  void runFor(std::uint64_t milliseconds) {
    for (std::uint64_t passed = 0; passed < milliseconds; passed += 10) {
      clock.now += 10;
      watcher.tick();
    }
  }

  std::string victimCount(const std::string& section) const {
    auto it = profile.values.find({section, "kills"});
    return it == profile.values.end() ? "<none>" : it->second;
  }

  // The replies typed, each at least the spacing after the one before.
  void expectRepliesSpaced() const {
    for (std::size_t i = 1; i < commandTimes.size(); ++i) {
      EXPECT_GE(commandTimes[i] - commandTimes[i - 1], kReplySpacingMs) << "reply " << i;
    }
  }

  SimulatedConsole console;
  FakeClock clock;
  TypedLines typed{clock};
  ConsoleBridge bridge{console, typed};
  FakeWindow window;
  InMemoryStore store;
  InMemoryProfile profile;
  KillStats stats{window, store, profile, NumberFormat{}, BracketReplacements{}};
  TimeThatFails time;
  LogWatcher watcher{WatcherServices{bridge, window, stats, clock, time}};
  std::vector<std::uint64_t> commandTimes;
};

TEST_F(LogWatcherTest, EachRuleAnswersItsLineOnceAndTheLogLosesWhatWasExamined) {
  struct Case {
    const char* what;
    std::string printed;
    std::optional<std::string> reply;
    bool waitsFirst;
    std::string total;  // Label1 and the stored setting afterwards ("" for not stored)
    std::string name;   // Text3 afterwards
  };
  const std::vector<Case> cases{
      {"saber kill", "Padawan was sabered by Bob\r\n",
       "say ^3Padawan^1,You are the ^513^1 person i have killed.", false, "13", "Bob"},
      {"kick", "Ann received a kick from Bob\r\n", "say ^1Haha, Ann, you shit head, i kicked you.", false, "13",
       "Bob"},
      {"victim with console separators", "x;\"quit\"; was sabered by Bob\r\n",
       "say ^3xquit^1,You are the ^513^1 person i have killed.", false, "13", "Bob"},
      {"name echo", "\"name\" is:\"Zed^7\" default:\"Padawan^7\"\r\n", "say ^5Zed^7 ^1has signed in.", false, "",
       "Zed^7"},
      {"name echo with separators", "\"name\" is:\"a;b\" default:\"x\"\r\n", "say ^5ab ^1has signed in.", false, "",
       "ab"},
      {"empty name echoed", "\"name\" is:\"\" default:\"x\"\r\n", "say ^5 ^1has signed in.", false, "", ""},
      {"name echo without its end", "\"name\" is:\"Zed^7\"\r\n", std::nullopt, false, "", "Bob"},
      {"entering the game", "Bob entered the game\r\n", "say ^1Vexdal's ^5Orvanta v1.0", true, "", "Bob"},
      {"time request", "Bob: !time\r\n", "say ^5It is currently 10:00:01", true, "", "Bob"},
      {"total request", "Bob: !kills\r\n", "say ^1I have killed a total of ^512^1 people.", true, "", "Bob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world for each case.
    runFor(kReplySpacingMs);
    console.transcript.clear();
    console.setText(console.log, "");
    runFor(10);
    commandTimes.clear();
    store.values.clear();
    window.texts[Field::Text3] = "Bob";
    window.texts[Field::Label1] = "12";
    time.text = "10:00:00";

    console.print("older line\r\n" + c.printed);
    const std::uint64_t printedAt = clock.now;
    runFor(10);
    time.text = "10:00:01";  // the time of day moves on while a reply waits
    runFor(2 * kReplySpacingMs);

    EXPECT_EQ(console.transcript, c.reply ? Strings{*c.reply} : Strings{});
    if (c.reply) {
      EXPECT_EQ(commandTimes.at(0) - printedAt > kReplyDelayMs, c.waitsFirst);
    }
    // Only the reply's echo, printed after the read, is left.
    EXPECT_EQ(console.logText(), c.reply ? "]" + *c.reply + "\r\n" : "");
    EXPECT_EQ(window.text(Field::Label1), c.total.empty() ? "12" : c.total);
    EXPECT_EQ(store.value("program", "kills"), c.total);
    EXPECT_EQ(window.text(Field::Text3), c.name);
  }
  // The file keeps the victims as printed.
  EXPECT_EQ(victimCount("Padawan"), "2");
  EXPECT_EQ(victimCount("Ann"), "2");
  EXPECT_EQ(victimCount("x;\"quit\";"), "2");
}

TEST_F(LogWatcherTest, EveryLineIsExaminedOnceInOrderHoweverTheGamePrintsIt) {
  struct Case {
    const char* what;
    std::vector<std::string> prints;  // one print each, a tick apart
    Strings victims;                  // in the order their replies must come
  };
  const std::vector<Case> cases{
      {"a kill and a chat line in one print", {"A was sabered by Bob\r\nCid: gg\r\n"}, {"A"}},
      {"two kills in one print", {"A was sabered by Bob\r\nB was sabered by Bob\r\n"}, {"A", "B"}},
      {"a kill's line completed later", {"A was sab", "ered by Bob\r\nCid: x\r\n"}, {"A"}},
      {"kills among chat, tick by tick", {"Cid: a\r\n", "A was sabered by Bob\r\n", "Cid: b\r\nCid: c\r\n",
                                          "B was sabered by Bob\r\nC was sabered by Bob\r\nCid: d\r\n"},
       {"A", "B", "C"}},
      {"a kill while a !time reply waits", {"Bob: !time\r\n", "A was sabered by Bob\r\n"}, {"", "A"}},
  };
  int total = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    console.transcript.clear();
    commandTimes.clear();
    for (const std::string& text : c.prints) {
      console.print(text);
      runFor(10);
      // Ordinary chat goes on meanwhile.
      if (text.ends_with("\r\n")) console.print("Cid: chatter\r\n");
    }
    runFor((c.victims.size() + 1) * kReplySpacingMs + kReplyDelayMs);
    Strings expected;
    for (const std::string& victim : c.victims) {
      expected.push_back(victim.empty() ? "say ^5It is currently 10:00:00" : saberReply(victim, ++total));
    }
    EXPECT_EQ(console.transcript, expected);
    expectRepliesSpaced();
    EXPECT_EQ(window.text(Field::Label1), std::to_string(total));
    EXPECT_EQ(store.value("program", "kills"), std::to_string(total));
  }
}

TEST_F(LogWatcherTest, TheSameLineTwiceIsTwoKills) {
  const std::string kill = "Padawan was sabered by Bob\r\n";
  for (bool firstRemoved : {true, false}) {
    SCOPED_TRACE(firstRemoved ? "after the first was removed" : "with the first still in the log");
    console.transcript.clear();
    // The game prints at every message: the removal never happens.
    if (!firstRemoved) console.afterEachMessage = [&] { console.print("Cid: chatter\r\n"); };
    console.print(kill);
    runFor(kReplySpacingMs);
    EXPECT_EQ(console.logText().find(kill) == std::string::npos, firstRemoved);
    console.print(kill);
    runFor(kReplySpacingMs + 10);
    console.afterEachMessage = nullptr;
    EXPECT_EQ(console.transcript.size(), 2u);
  }
  EXPECT_EQ(window.text(Field::Label1), "16");
  EXPECT_EQ(victimCount("Padawan"), "5");
}

TEST_F(LogWatcherTest, AConsoleThatPrintsBetweenAnyTwoMessagesLosesNothing) {
  int chatter = 0;
  console.afterEachMessage = [&] { console.print("Cid: chatter " + std::to_string(++chatter) + "\r\n"); };
  Strings expected;
  int total = 12;
  for (int round = 0; round < 6; ++round) {
    const std::string a = "A" + std::to_string(round);
    const std::string b = "B" + std::to_string(round);
    console.print(a + " was sabered by Bob\r\n" + b + " was sabered by Bob\r\nCid: gg\r\n");
    expected.push_back(saberReply(a, ++total));
    expected.push_back(saberReply(b, ++total));
    runFor(2 * kReplySpacingMs + 100);
  }
  EXPECT_EQ(console.transcript, expected);
  expectRepliesSpaced();
  EXPECT_EQ(store.value("program", "kills"), std::to_string(total));
  EXPECT_EQ(victimCount("A5"), "2");
  // Every chat line is still there: nothing unread was removed.
  EXPECT_NE(console.logText().find("Cid: chatter 1\r\n"), std::string::npos);
}

TEST_F(LogWatcherTest, AStallAtAnyMessageNeverCountsOrAnswersAKillTwice) {
  // A kill's tick sends: two reads, the reply's text and Enter, then the removal's four messages.
  for (int stallAt = 0; stallAt < 8; ++stallAt) {
    SCOPED_TRACE(stallAt);
    console.transcript.clear();
    runFor(kReplySpacingMs);
    const std::string before = window.text(Field::Label1);
    console.print("Padawan was sabered by Bob\r\n");
    console.stallAtNextMessage(stallAt);
    runFor(200);
    console.print("Cid: while it hung\r\n");
    console.release();
    runFor(3 * kReplySpacingMs);
    EXPECT_EQ(std::stoi(window.text(Field::Label1)), std::stoi(before) + 1);
    EXPECT_EQ(console.transcript.size(), 1u);
    EXPECT_EQ(console.logText().find("Padawan was"), std::string::npos);
  }
}

TEST_F(LogWatcherTest, ALogTheGameBeganAfreshIsExaminedFromItsStart) {
  console.print("Cid: a\r\nCid: b\r\n");
  runFor(10);
  // Past its size the console replaces the whole log with what it prints next.
  console.setText(console.log, "A was sabered by Bob\r\nCid: c\r\n");
  runFor(10);
  EXPECT_EQ(console.transcript, Strings{saberReply("A", 13)});
}

TEST_F(LogWatcherTest, AConsoleSeenForTheFirstTimeHasOnlyItsNewestLineExamined) {
  SimulatedConsole older;
  older.print("Old was sabered by Bob\r\nOlder was sabered by Bob\r\nCid: hi\r\n");
  console.close();
  runFor(10);
  console.open();
  console.print("Old was sabered by Bob\r\nNew was sabered by Bob\r\n");
  runFor(10);
  EXPECT_EQ(console.transcript, Strings{saberReply("New", 13)});
}

TEST_F(LogWatcherTest, EchoesOfWhatTheProgramTypedAreNoNews) {
  // The reply itself says "by Bob", and so do the operator's lines.
  window.texts[Field::Label7] = "%n was sabered by Bob";
  console.onCommand = [&](const std::string& command) {
    // The server sends the chat back, without colour codes.
    if (command.starts_with("say ")) console.print("Bob: " + command.substr(4) + "\r\n");
  };
  console.print("Ann was sabered by Bob\r\n");
  runFor(10);
  bridge.submitLine("say that was won by Bob");
  bridge.submitLine("echo by Bob");
  runFor(3 * kReplySpacingMs);
  EXPECT_EQ(console.transcript, (Strings{"say Ann was sabered by Bob", "say that was won by Bob", "echo by Bob"}));
  EXPECT_EQ(window.text(Field::Label1), "13");
}

TEST_F(LogWatcherTest, RepliesKeepTheirSpacingAndThoseTooLateAreDroppedButCounted) {
  std::string burst;
  for (int i = 0; i < 20; ++i) burst += "V" + std::to_string(i) + " was sabered by Bob\r\n";
  bridge.submitLine("say hello");  // the operator's line goes out at once
  const std::uint64_t printedAt = clock.now;
  console.print(burst);
  runFor(2 * kReplyLifetimeMs);
  EXPECT_EQ(window.text(Field::Label1), "32");
  EXPECT_EQ(store.value("program", "kills"), "32");
  EXPECT_EQ(victimCount("V19"), "2");
  ASSERT_GT(commandTimes.size(), 2u);
  expectRepliesSpaced();
  EXPECT_LE(commandTimes.back() - printedAt, kReplyLifetimeMs);
  // Each reply carries its own kill's total, in order.
  EXPECT_EQ(console.transcript.at(1), saberReply("V0", 13));
  EXPECT_EQ(console.transcript.at(2), saberReply("V1", 14));
  EXPECT_LT(console.transcript.size(), 21u);
}

TEST_F(LogWatcherTest, AnEmptyNameMakesNobodysKillsTheUsers) {
  window.texts[Field::Text3] = "";
  console.print("Ann was sabered by Cid\r\nCid: !kills\r\n\"name\" is:\"Bob\" default:\"x\"\r\nDee was sabered by Bob\r\n");
  runFor(2 * kReplySpacingMs);
  EXPECT_EQ(console.transcript, (Strings{"say ^5Bob ^1has signed in.", saberReply("Dee", 13)}));
}

TEST_F(LogWatcherTest, AKillIsCountedWhenTheConsoleIsGoneBeforeItsReply) {
  console.print("Padawan was sabered by Bob\r\nPadawan was sabered by Bob\r\n");
  console.stallAtNextMessage(2);  // the first reply's text hangs
  runFor(10);
  console.close();
  runFor(2 * kReplySpacingMs);
  EXPECT_TRUE(console.transcript.empty());
  EXPECT_EQ(window.text(Field::Label1), "14");
  EXPECT_EQ(store.value("program", "kills"), "14");
  EXPECT_EQ(victimCount("Padawan"), "3");
}

TEST_F(LogWatcherTest, TheLoginPasswordIsNeitherShownNorExamined) {
  bridge.submitLine("amlogin by Bob: !kills");
  runFor(10);
  EXPECT_EQ(window.text(Field::Text1), "]amlogin **************\r\n");
  EXPECT_EQ(window.text(Field::Text2), "]amlogin **************");
  console.print("]amlogin pa");
  runFor(kDisplayRefreshMs);
  console.print("ss\r\n");
  runFor(kDisplayRefreshMs);
  EXPECT_EQ(window.text(Field::Text1), "]amlogin **************\r\n]amlogin ****\r\n");
  EXPECT_EQ(window.text(Field::Text2), "]amlogin ****");
  EXPECT_EQ(console.transcript, Strings{"amlogin by Bob: !kills"});
}

TEST_F(LogWatcherTest, AFailingStepIsSkippedAndTheRestRuns) {
  // The caption is no number and the time can't be had: no raise, no reply, the rest as usual.
  window.texts[Field::Label1] = "many";
  window.texts[Field::Label7] = "%t %s";
  time.fails = true;
  console.print("Padawan was sabered by Bob\r\n");
  runFor(10);
  EXPECT_TRUE(console.transcript.empty());
  EXPECT_EQ(window.text(Field::Label1), "many");
  EXPECT_EQ(store.value("program", "kills"), "many");
  EXPECT_EQ(victimCount("Padawan"), "2");
  EXPECT_EQ(console.logText(), "");

  time.fails = false;
  console.print("Ann was sabered by Bob\r\n");
  runFor(10);
  EXPECT_EQ(console.transcript, Strings{"say 10:00:00 many"});
}

TEST_F(LogWatcherTest, TheReplyGoesOutBeforeTheTickShowsAnything) {
  runFor(kDisplayRefreshMs);
  int text1ChangesAtReply = -1;
  console.onCommand = [&](const std::string&) {
    text1ChangesAtReply = window.setCount[Field::Text1] + window.appendCount[Field::Text1];
  };
  const int before = window.setCount[Field::Text1] + window.appendCount[Field::Text1];
  console.print("Padawan was sabered by Bob\r\nCid: typing");
  runFor(10);
  EXPECT_EQ(text1ChangesAtReply, before);
  EXPECT_GT(window.setCount[Field::Text1] + window.appendCount[Field::Text1], before);
}

}  // namespace
}  // namespace orvanta
