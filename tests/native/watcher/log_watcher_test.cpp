#include "watcher/log_watcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fake_event_loop.h"
#include "support/fakes.h"
#include "support/simulated_console.h"

namespace orvanta {
namespace {

using testing::FakeClock;
using testing::FakeEventPump;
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

class LogWatcherTest : public ::testing::Test {
 protected:
  LogWatcherTest() {
    window.texts[Field::Text3] = "Bob";
    window.texts[Field::Label1] = "12";
    window.texts[Field::Label7] = kSaberTemplate;
    window.texts[Field::Label8] = kKickTemplate;
    time.text = "10:00:00";
    // What the clock reads when the console runs a command.
    console.onCommand = [this](const std::string&) { commandTimes.push_back(clock.now); };
  }

  std::string victimCount(const std::string& section) const {
    auto it = profile.values.find({section, "kills"});
    return it == profile.values.end() ? "<none>" : it->second;
  }

  SimulatedConsole console;
  ConsoleBridge bridge{console};
  FakeWindow window;
  InMemoryStore store;
  InMemoryProfile profile;
  KillStats stats{window, store, profile, NumberFormat{}, BracketReplacements{}};
  FakeClock clock;
  FakeEventPump events{clock};
  TimeThatFails time;
  LogWatcher watcher{WatcherServices{bridge, window, stats, clock, events, time}};
  std::vector<std::uint64_t> commandTimes;
};

TEST_F(LogWatcherTest, EachRuleAnswersItsLineOnceAndEmptiesTheLog) {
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
    console.transcript.clear();
    commandTimes.clear();
    store.values.clear();
    window.texts[Field::Text2] = "";
    window.texts[Field::Text3] = "Bob";
    window.texts[Field::Label1] = "12";
    time.text = "10:00:00";
    clock.now = 0;
    events.onWait = [&] { time.text = "10:00:01"; };

    console.print("older line\r\n" + c.printed);
    watcher.tick();
    watcher.tick();  // the answered line is gone: nothing more is said

    EXPECT_EQ(console.transcript, c.reply ? Strings{*c.reply} : Strings{});
    if (c.reply) {
      EXPECT_EQ(commandTimes.at(0) > 1000, c.waitsFirst);
    }
    EXPECT_EQ(console.logText(), "");
    EXPECT_EQ(window.text(Field::Text2), "");
    EXPECT_EQ(window.text(Field::Label1), c.total.empty() ? "12" : c.total);
    EXPECT_EQ(store.value("program", "kills"), c.total);
    EXPECT_EQ(window.text(Field::Text3), c.name);
  }
  // The file keeps the victims as printed.
  EXPECT_EQ(victimCount("Padawan"), "2");
  EXPECT_EQ(victimCount("Ann"), "2");
  EXPECT_EQ(victimCount("x;\"quit\";"), "2");
}

TEST_F(LogWatcherTest, LinesAboutOthersStayAndAreTestedAgain) {
  console.print("Ann was sabered by Cid\r\n");
  watcher.tick();
  EXPECT_EQ(window.text(Field::Text2), "Ann was sabered by Cid");
  EXPECT_TRUE(console.transcript.empty());
  // The name changes meanwhile (during the event processing of the next tick).
  events.onPending = [&] { window.texts[Field::Text3] = "Cid"; };
  watcher.tick();
  EXPECT_EQ(console.transcript, Strings{"say ^3Ann^1,You are the ^513^1 person i have killed."});
}

TEST_F(LogWatcherTest, TextOneFollowsTheLogByAppendingGrowthAndTextTwoOnlyCompleteLines) {
  struct Step {
    std::function<void()> console;
    std::string text1;
    std::string text2;
    int sets;     // of Text1, in total so far
    int appends;  // of Text1, in total so far
  };
  const std::vector<Step> steps{
      {[] {}, "", "", 1, 0},
      {[&] { console.print("A\r\n"); }, "A\r\n", "A", 1, 1},
      {[] {}, "A\r\n", "A", 1, 1},
      {[&] { console.print("B"); }, "A\r\nB", "A", 1, 2},
      {[&] { console.print("\r\nC"); }, "A\r\nB\r\nC", "B", 1, 3},
      {[&] { console.setText(console.log, "D\r\n"); }, "D\r\n", "D", 2, 3},
      {[&] { console.close(); }, "", "D", 3, 3},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    steps[i].console();
    watcher.tick();
    EXPECT_EQ(window.text(Field::Text1), steps[i].text1);
    EXPECT_EQ(window.text(Field::Text2), steps[i].text2);
    EXPECT_EQ(window.setCount[Field::Text1], steps[i].sets);
    EXPECT_EQ(window.appendCount[Field::Text1], steps[i].appends);
  }
  // Text2 is set only when its line changes: A, B, D.
  EXPECT_EQ(window.setCount[Field::Text2], 3);
}

TEST_F(LogWatcherTest, WithoutAConsoleTheKillIsStillCounted) {
  console.close();
  window.texts[Field::Text2] = "Padawan was sabered by Bob";
  watcher.tick();
  EXPECT_TRUE(console.transcript.empty());
  EXPECT_EQ(window.text(Field::Label1), "13");
  EXPECT_EQ(store.value("program", "kills"), "13");
  EXPECT_EQ(victimCount("Padawan"), "2");
  EXPECT_EQ(window.text(Field::Text2), "");
}

TEST_F(LogWatcherTest, ANestedTickNeverAnswersALineTwice) {
  struct Case {
    const char* what;
    std::string line;
    bool fromWait;
  };
  for (const Case& c : {Case{"from event processing", "Padawan was sabered by Bob\r\n", false},
                        Case{"from a pause", "Bob: !kills\r\n", true}}) {
    SCOPED_TRACE(c.what);
    console.transcript.clear();
    int nested = 0;
    std::function<void()> reenter = [&] {
      ++nested;
      watcher.tick();
    };
    events.onPending = c.fromWait ? nullptr : reenter;
    events.onWait = c.fromWait ? reenter : nullptr;
    console.print(c.line);
    watcher.tick();
    watcher.tick();
    EXPECT_GT(nested, 0);
    EXPECT_EQ(console.transcript.size(), 1u);
  }
}

TEST_F(LogWatcherTest, RepliesAfterAPauseGoToTheInputLineFoundBeforeIt) {
  // The operator types during the pause: that line reaches the console first.
  console.print("Bob entered the game\r\n");
  events.onWait = [&] { bridge.submitLine("say hello"); };
  watcher.tick();
  EXPECT_EQ(console.transcript, (Strings{"say hello", "say ^1Vexdal's ^5Orvanta v1.0"}));

  // The game restarts during the pause: the reply reaches nothing, the new log is emptied.
  console.transcript.clear();
  console.print("Bob entered the game\r\n");
  events.onWait = [&] {
    console.close();
    console.open();
    console.print("new\r\n");
  };
  watcher.tick();
  EXPECT_TRUE(console.transcript.empty());
  EXPECT_EQ(console.logText(), "");
}

TEST_F(LogWatcherTest, OnlyATickWithSomethingToAnswerLooksForTheInputLine) {
  // A line about others stays current: the tick reads the log and nothing more.
  console.print("Ann was sabered by Cid\r\n");
  watcher.tick();
  int before = console.topLevelLookups;
  watcher.tick();
  EXPECT_EQ(console.topLevelLookups - before, 1);

  // A kill: the log read, the input line for the reply, the log emptied.
  console.print("Padawan was sabered by Bob\r\n");
  before = console.topLevelLookups;
  watcher.tick();
  EXPECT_EQ(console.topLevelLookups - before, 3);
  EXPECT_EQ(console.transcript, Strings{"say ^3Padawan^1,You are the ^513^1 person i have killed."});
}

TEST_F(LogWatcherTest, TheLoginPasswordIsNeitherShownNorExamined) {
  bridge.submitLine("amlogin by Bob: !kills");
  watcher.tick();
  EXPECT_EQ(window.text(Field::Text1), "]amlogin **************\r\n");
  EXPECT_EQ(window.text(Field::Text2), "]amlogin **************");
  console.print("]amlogin pa");
  watcher.tick();
  console.print("ss\r\n");
  watcher.tick();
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
  watcher.tick();
  EXPECT_TRUE(console.transcript.empty());
  EXPECT_EQ(window.text(Field::Label1), "many");
  EXPECT_EQ(store.value("program", "kills"), "many");
  EXPECT_EQ(victimCount("Padawan"), "2");
  EXPECT_EQ(console.logText(), "");
  EXPECT_EQ(window.text(Field::Text2), "");

  time.fails = false;
  console.print("Ann was sabered by Bob\r\n");
  watcher.tick();
  EXPECT_EQ(console.transcript, Strings{"say 10:00:00 many"});
}

}  // namespace
}  // namespace orvanta
