#include "watcher/log_watcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/log_view_on_window.h"
#include "app/settings_bindings.h"
#include "support/console_side.h"
#include "support/fake_clock.h"
#include "support/fakes.h"
#include "support/simulated_console.h"
#include "support/step_failures.h"

namespace orvanta {
namespace {

using testing::ConsoleSide;
using testing::FakeClock;
using testing::FakeLocalClock;
using testing::FakeTimeOfDay;
using testing::FakeTimer;
using testing::FakeWindow;
using testing::InMemoryJournalFile;
using testing::InMemoryProfile;
using testing::InMemoryStore;
using testing::SimulatedConsole;
using testing::StepFailures;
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
    settings.set(Setting::PlayerName, "Bob");
    settings.set(Setting::KillTotal, "12");
    settings.set(Setting::SaberTemplate, kSaberTemplate);
    settings.set(Setting::KickTemplate, kKickTemplate);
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
      EXPECT_GE(commandTimes[i] - commandTimes[i - 1], kCommandSpacingMs) << "reply " << i;
    }
  }

  SimulatedConsole console;
  FakeClock clock;
  StepFailures stepFailures;
  ConsoleSide side{console, clock, stepFailures};
  ConsoleBridge& bridge = side.bridge;
  FakeWindow window;
  InMemoryStore store;
  InMemoryProfile profile;
  FakeTimer timer;
  Settings settings{store};
  BoxesShowSettings boxes{settings, window};
  TimerFollowsSettings timerFollows{settings, timer};
  KillStats stats{settings, profile, NumberFormat{}, BracketReplacements{}};
  TimeThatFails time;
  LogViewOnWindow logView{window};
  InMemoryJournalFile journalFile;
  Journal journal{journalFile, store};
  FakeLocalClock localTime;
  LogWatcher watcher{WatcherServices{bridge, side.typed, side.pacer, side.outbox, settings, logView, stats, clock,
                                     time, journal, localTime, stepFailures}};
  std::vector<std::uint64_t> commandTimes;
};

TEST_F(LogWatcherTest, EachRuleAnswersItsLineOnceAndTheLogStaysAsTheGamePrintedIt) {
  struct Case {
    const char* what;
    std::string printed;
    std::optional<std::string> reply;
    bool waitsFirst;
    std::string total;  // the total shown and stored afterwards ("" for not stored)
    std::string name;   // the name afterwards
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
    runFor(kCommandSpacingMs);
    console.transcript.clear();
    console.clearLog();
    runFor(10);
    commandTimes.clear();
    store.values.clear();
    settings.set(Setting::PlayerName, "Bob");
    settings.set(Setting::KillTotal, "12");
    time.text = "10:00:00";

    console.print("older line\r\n" + c.printed);
    const std::uint64_t printedAt = clock.now;
    runFor(10);
    time.text = "10:00:01";  // the time of day moves on while a reply waits
    runFor(2 * kCommandSpacingMs);

    EXPECT_EQ(console.transcript, c.reply ? Strings{*c.reply} : Strings{});
    if (c.reply) {
      EXPECT_EQ(commandTimes.at(0) - printedAt > kReplyDelayMs, c.waitsFirst);
    }
    // The program only read the log: what is there is what the game printed.
    EXPECT_EQ(console.logText(), "older line\r\n" + c.printed + (c.reply ? "]" + *c.reply + "\r\n" : ""));
    EXPECT_EQ(window.text(Field::KillTotal), c.total.empty() ? "12" : c.total);
    EXPECT_EQ(store.value("program", "kills"), c.total);
    EXPECT_EQ(window.text(Field::PlayerName), c.name);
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
    runFor((c.victims.size() + 1) * kCommandSpacingMs + kReplyDelayMs);
    Strings expected;
    for (const std::string& victim : c.victims) {
      expected.push_back(victim.empty() ? "say ^5It is currently 10:00:00" : saberReply(victim, ++total));
    }
    EXPECT_EQ(console.transcript, expected);
    expectRepliesSpaced();
    EXPECT_EQ(window.text(Field::KillTotal), std::to_string(total));
    EXPECT_EQ(store.value("program", "kills"), std::to_string(total));
  }
}

TEST_F(LogWatcherTest, TheSameLineTwiceIsTwoKills) {
  const std::string kill = "Padawan was sabered by Bob\r\n";
  console.print(kill);
  runFor(kCommandSpacingMs);
  console.print(kill);
  runFor(kCommandSpacingMs + 10);
  console.print(kill + kill);
  runFor(3 * kCommandSpacingMs);
  EXPECT_EQ(console.transcript.size(), 4u);
  EXPECT_EQ(window.text(Field::KillTotal), "16");
  EXPECT_EQ(victimCount("Padawan"), "5");
}

// The game prints where the log's caret is: where the user clicked, or over the
// stretch the user selected. Each line it printed or printed into is news, once.
TEST_F(LogWatcherTest, PrintsInTheMiddleAndOverASelectionAreExaminedOnce) {
  const std::string before = "Cid: one\r\nCid: two\r\nCid: three\r\n";
  console.print(before);
  runFor(10);
  struct Case {
    const char* what;
    std::size_t start;
    std::size_t end;
    std::string printed;
    Strings victims;
  };
  const std::vector<Case> cases{
      {"a click at a line's start", 10, 10, "A was sabered by Bob\r\n", {"A"}},
      {"a line selected", 10, 20, "B was sabered by Bob\r\nC was sabered by Bob\r\n", {"B", "C"}},
      // The print is examined as printed, never joined with the old text beside it.
      {"a stretch across lines selected", 3, 25, "D was sabered by Bob\r\n", {"D"}},
      {"a click inside a line", 4, 4, "x\r\nE was sabered by Bob\r\n", {"E"}},
      {"the whole log selected", 0, std::string::npos, "F was sabered by Bob\r\n", {"F"}},
  };
  int total = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    console.transcript.clear();
    console.clearLog();
    console.print(before);
    runFor(kCommandSpacingMs);
    console.selectInLog(c.start, c.end);
    console.print(c.printed);
    // The game goes on printing where the caret now is.
    console.print("Cid: after\r\n");
    runFor((c.victims.size() + 1) * kCommandSpacingMs);
    Strings expected;
    for (const std::string& victim : c.victims) expected.push_back(saberReply(victim, ++total));
    EXPECT_EQ(console.transcript, expected);
    // The replies' echoes went where the caret was, too.
    std::string printedThere = c.printed + "Cid: after\r\n";
    for (const std::string& reply : expected) printedThere += "]" + reply + "\r\n";
    EXPECT_EQ(console.logText(), std::string(before).replace(c.start, std::min(c.end, before.size()) - c.start, printedThere));
    EXPECT_EQ(window.text(Field::KillTotal), std::to_string(total));
  }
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
    runFor(2 * kCommandSpacingMs + 100);
  }
  EXPECT_EQ(console.transcript, expected);
  expectRepliesSpaced();
  EXPECT_EQ(store.value("program", "kills"), std::to_string(total));
  EXPECT_EQ(victimCount("A5"), "2");
  // Every chat line since the log last began afresh is still there, in order:
  // nothing was taken out.
  const std::string log = console.logText();
  const std::size_t first = log.find("Cid: chatter ");
  ASSERT_NE(first, std::string::npos);
  std::size_t at = first;
  for (int line = std::stoi(log.substr(first + 13)); line <= chatter; ++line) {
    at = log.find("Cid: chatter " + std::to_string(line) + "\r\n", at);
    ASSERT_NE(at, std::string::npos) << line;
  }
}

TEST_F(LogWatcherTest, AStallAtAnyMessageNeverCountsOrAnswersAKillTwice) {
  // A kill's tick sends: the log's read, then the input line's, the caret, the reply's text and Enter.
  for (int stallAt = 0; stallAt < 5; ++stallAt) {
    SCOPED_TRACE(stallAt);
    console.transcript.clear();
    runFor(kCommandSpacingMs);
    const std::string before = window.text(Field::KillTotal);
    console.print("Padawan was sabered by Bob\r\n");
    console.stallAtNextMessage(stallAt);
    runFor(200);
    console.print("Cid: while it hung\r\n");
    console.release();
    runFor(3 * kCommandSpacingMs);
    EXPECT_EQ(std::stoi(window.text(Field::KillTotal)), std::stoi(before) + 1);
    EXPECT_EQ(console.transcript.size(), 1u);
  }
}

// A console that stalls at the program's Enter runs it late: the next reply
// keeps its spacing from when the console is seen to answer again, not from
// when the program gave up waiting.
TEST_F(LogWatcherTest, AfterAStalledEnterTheNextReplyWaitsForTheConsolesAnswer) {
  console.print("A was sabered by Bob\r\n");
  console.stallAtNextMessage(4);  // the Enter, after the log's read and the reply's text
  runFor(10);
  console.print("B was sabered by Bob\r\n");
  runFor(2000);
  console.release();
  runFor(3 * kCommandSpacingMs);
  EXPECT_EQ(console.transcript, (Strings{saberReply("A", 13), saberReply("B", 14)}));
  expectRepliesSpaced();
}

// A reply never goes over the user's half-typed command, nor presses Enter on
// it: it waits until the user has sent it, and then the server's second.
TEST_F(LogWatcherTest, AReplyWaitsForTheUsersHalfTypedLine) {
  console.userTypes("kill half");
  console.print("A was sabered by Bob\r\n");
  runFor(2000);
  EXPECT_EQ(console.inputText(), "kill half");
  EXPECT_TRUE(console.transcript.empty());
  const std::uint64_t sentAt = clock.now;
  console.sendChar(console.inputLine, 13);
  runFor(3 * kCommandSpacingMs);
  EXPECT_EQ(console.transcript, (Strings{"kill half", saberReply("A", 13)}));
  ASSERT_EQ(commandTimes.size(), 2u);
  EXPECT_GE(commandTimes[1], sentAt + 1150);
}

// The server's second starts afresh with every command the client sends: the
// user's own chat lines and console commands too.
TEST_F(LogWatcherTest, AReplyKeepsItsSpacingAfterTheUsersOwnCommands) {
  for (const std::string& usersLine : {std::string("Bob: hello all\r\n"), std::string("]g_gravity 800\r\n")}) {
    SCOPED_TRACE(usersLine);
    runFor(2 * kCommandSpacingMs);
    commandTimes.clear();
    console.transcript.clear();
    console.print(usersLine);
    runFor(10);
    const std::uint64_t seenAt = clock.now;
    runFor(300);
    console.print("A was sabered by Bob\r\n");
    runFor(2 * kCommandSpacingMs);
    ASSERT_EQ(commandTimes.size(), 1u);
    EXPECT_GE(commandTimes[0], seenAt + kCommandSpacingMs - 10);
  }
}

TEST_F(LogWatcherTest, ALogTheGameBeganAfreshIsExaminedFromItsStart) {
  struct Case {
    const char* what;
    std::string lastBefore;  // the last line before the log begins afresh
    std::string fresh;       // the print that begins it afresh
    Strings victims;
  };
  const std::vector<Case> cases{
      {"a kill at the front", "Cid: last\r\n", "A was sabered by Bob\r\nCid: c\r\n", {"A"}},
      {"the same kill as the last line before", "B was sabered by Bob\r\n", "B was sabered by Bob\r\n", {"B", "B"}},
  };
  int total = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    console.transcript.clear();
    runFor(kCommandSpacingMs);
    // Nothing is taken out of this log, so its length is what was printed since
    // it last began afresh: fill it so that the last line (and the echo of its
    // reply) brings it to the limit exactly, and the next print begins it afresh.
    const bool lastIsKill = c.lastBefore.find("sabered") != std::string::npos;
    const std::size_t echo = lastIsKill ? ("]" + saberReply("B", total + 1) + "\r\n").size() : 0;
    const std::size_t fillTo = SimulatedConsole::kLogLimit - c.lastBefore.size() - echo;
    while (console.logText().size() + 200 < fillTo) {
      console.print("Cid: " + std::string(93, 'c') + "\r\n");
      runFor(10);
    }
    console.print("Cid: " + std::string(fillTo - console.logText().size() - 7, 'p') + "\r\n");
    console.print(c.lastBefore);
    runFor(kCommandSpacingMs);
    ASSERT_EQ(console.logText().size(), SimulatedConsole::kLogLimit);
    console.print(c.fresh);
    ASSERT_EQ(console.logText(), c.fresh);
    runFor(3 * kCommandSpacingMs);
    Strings expected;
    for (const std::string& victim : c.victims) expected.push_back(saberReply(victim, ++total));
    EXPECT_EQ(console.transcript, expected);
  }
}

// What a console held when the program began to watch is history (see the
// cursor's tests); one that opens while the program watches, as the game
// started or restarted, is examined from its first line.
TEST_F(LogWatcherTest, AConsoleOpenedWhileWatchingIsExaminedFromItsFirstLine) {
  console.close();
  runFor(10);
  console.open();
  console.print("Old was sabered by Bob\r\nNew was sabered by Bob\r\n");
  runFor(2 * kCommandSpacingMs);
  EXPECT_EQ(console.transcript, (Strings{saberReply("Old", 13), saberReply("New", 14)}));

  // The same console, missed by one tick's look-up, is no new console; the
  // window shows no log meanwhile, as without a game.
  console.hiddenFromLookups = true;
  runFor(kDisplayRefreshMs);
  EXPECT_EQ(window.text(Field::ConsoleLog), "");
  console.hiddenFromLookups = false;
  runFor(2 * kCommandSpacingMs);
  EXPECT_EQ(console.transcript.size(), 2u);
  EXPECT_EQ(window.text(Field::KillTotal), "14");
}

// A reply goes to the console whose line it answers, also when another console
// has come to the top meanwhile, and is left unsaid once that console is gone.
TEST_F(LogWatcherTest, AReplyGoesToTheConsoleWhoseLineItAnswers) {
  const WindowHandle firstFrame = console.frame;
  const WindowHandle firstLog = console.log;
  console.open();
  const WindowHandle secondLog = console.log;
  runFor(kCommandSpacingMs);
  console.raise(firstFrame);
  console.print("Ann was sabered by Bob\r\n", firstLog);
  bridge.submitLine("say hold on");  // the reply waits its spacing after this
  runFor(10);
  console.raise(console.frame);
  runFor(2 * kCommandSpacingMs);
  EXPECT_EQ(console.transcript, (Strings{"say hold on", saberReply("Ann", 13)}));
  EXPECT_NE(console.textOf(firstLog).find("]" + saberReply("Ann", 13)), std::string::npos);
  EXPECT_EQ(console.textOf(secondLog).find("]say ^3Ann"), std::string::npos);

  // Seen again, the first console's kill is no news: each console keeps its own record.
  console.raise(firstFrame);
  runFor(2 * kCommandSpacingMs);
  EXPECT_EQ(console.transcript.size(), 2u);

  console.print("Bea was sabered by Bob\r\n", firstLog);
  bridge.submitLine("say wait");
  runFor(10);
  console.raise(console.frame);
  console.close();  // the second console: the first is still there
  runFor(2 * kCommandSpacingMs);
  EXPECT_EQ(console.transcript.back(), saberReply("Bea", 14));
  EXPECT_EQ(window.text(Field::KillTotal), "14");
}

TEST_F(LogWatcherTest, EchoesOfWhatTheProgramTypedAreNoNews) {
  // The reply itself says "by Bob", and so do the operator's lines.
  settings.set(Setting::SaberTemplate, "%n was sabered by Bob");
  console.onCommand = [&](const std::string& command) {
    // The server sends the chat back, without colour codes.
    if (command.starts_with("say ")) console.print("Bob: " + command.substr(4) + "\r\n");
  };
  console.print("Ann was sabered by Bob\r\n");
  runFor(10);
  bridge.submitLine("say that was won by Bob");
  bridge.submitLine("echo by Bob");
  runFor(3 * kCommandSpacingMs);
  EXPECT_EQ(console.transcript, (Strings{"say Ann was sabered by Bob", "say that was won by Bob", "echo by Bob"}));
  EXPECT_EQ(window.text(Field::KillTotal), "13");
}

TEST_F(LogWatcherTest, RepliesKeepTheirSpacingAndThoseTooLateAreDroppedButCounted) {
  std::string burst;
  for (int i = 0; i < 20; ++i) burst += "V" + std::to_string(i) + " was sabered by Bob\r\n";
  bridge.submitLine("say hello");  // the operator's line goes out at once
  const std::uint64_t printedAt = clock.now;
  console.print(burst);
  runFor(2 * kLineLifetimeMs);
  EXPECT_EQ(window.text(Field::KillTotal), "32");
  EXPECT_EQ(store.value("program", "kills"), "32");
  EXPECT_EQ(victimCount("V19"), "2");
  ASSERT_GT(commandTimes.size(), 2u);
  expectRepliesSpaced();
  EXPECT_LE(commandTimes.back() - printedAt, kLineLifetimeMs);
  // Each reply carries its own kill's total, in order.
  EXPECT_EQ(console.transcript.at(1), saberReply("V0", 13));
  EXPECT_EQ(console.transcript.at(2), saberReply("V1", 14));
  EXPECT_LT(console.transcript.size(), 21u);
}

TEST_F(LogWatcherTest, AnEmptyNameMakesNobodysKillsTheUsers) {
  settings.set(Setting::PlayerName, "");
  console.print("Ann was sabered by Cid\r\nCid: !kills\r\n\"name\" is:\"Bob\" default:\"x\"\r\nDee was sabered by Bob\r\n");
  runFor(2 * kCommandSpacingMs);
  EXPECT_EQ(console.transcript, (Strings{"say ^5Bob ^1has signed in.", saberReply("Dee", 13)}));
}

TEST_F(LogWatcherTest, AKillIsCountedWhenTheConsoleIsGoneBeforeItsReply) {
  console.print("Padawan was sabered by Bob\r\nPadawan was sabered by Bob\r\n");
  console.stallAtNextMessage(3);  // the first reply's text hangs
  runFor(10);
  console.close();
  runFor(2 * kCommandSpacingMs);
  EXPECT_TRUE(console.transcript.empty());
  EXPECT_EQ(window.text(Field::KillTotal), "14");
  EXPECT_EQ(store.value("program", "kills"), "14");
  EXPECT_EQ(victimCount("Padawan"), "3");
}

TEST_F(LogWatcherTest, TheLoginPasswordIsNeitherShownNorExamined) {
  bridge.submitLine("amlogin by Bob: !kills");
  runFor(10);
  EXPECT_EQ(window.text(Field::ConsoleLog), "]amlogin **************\r\n");
  EXPECT_EQ(window.text(Field::CurrentLine), "]amlogin **************");
  console.print("]amlogin pa");
  runFor(kDisplayRefreshMs);
  console.print("ss\r\n");
  runFor(kDisplayRefreshMs);
  EXPECT_EQ(window.text(Field::ConsoleLog), "]amlogin **************\r\n]amlogin ****\r\n");
  EXPECT_EQ(window.text(Field::CurrentLine), "]amlogin ****");
  EXPECT_EQ(console.transcript, Strings{"amlogin by Bob: !kills"});
}

TEST_F(LogWatcherTest, AFailingStepIsSkippedAndTheRestRuns) {
  // The caption is no number and the time can't be had: no raise, no reply, the rest as usual.
  settings.set(Setting::KillTotal, "many");
  settings.set(Setting::SaberTemplate, "%t %s");
  time.fails = true;
  stepFailures.expect("composing the kill's reply");
  console.print("Padawan was sabered by Bob\r\n");
  runFor(10);
  EXPECT_TRUE(console.transcript.empty());
  EXPECT_EQ(window.text(Field::KillTotal), "many");
  EXPECT_EQ(store.value("program", "kills"), "many");
  EXPECT_EQ(victimCount("Padawan"), "2");

  time.fails = false;
  console.print("Ann was sabered by Bob\r\n");
  runFor(10);
  EXPECT_EQ(console.transcript, Strings{"say 10:00:00 many"});
}

TEST_F(LogWatcherTest, TheReplyGoesOutBeforeTheTickShowsAnything) {
  runFor(kDisplayRefreshMs);
  int text1ChangesAtReply = -1;
  console.onCommand = [&](const std::string&) {
    text1ChangesAtReply = window.setCount[Field::ConsoleLog] + window.appendCount[Field::ConsoleLog];
  };
  const int before = window.setCount[Field::ConsoleLog] + window.appendCount[Field::ConsoleLog];
  console.print("Padawan was sabered by Bob\r\nCid: typing");
  runFor(10);
  EXPECT_EQ(text1ChangesAtReply, before);
  EXPECT_GT(window.setCount[Field::ConsoleLog] + window.appendCount[Field::ConsoleLog], before);
}

// The chat can't wait, the bookkeeping can: the reply is typed in the kill's own
// tick, before the file and the store are written, which follows in that tick.
TEST_F(LogWatcherTest, TheReplyGoesOutBeforeTheKillIsWrittenDown) {
  std::string storedAtReply;
  std::string fileAtReply;
  console.onCommand = [&](const std::string&) {
    storedAtReply = store.value("program", "kills");
    fileAtReply = victimCount("Padawan");
  };
  console.print("Padawan was sabered by Bob\r\n");
  runFor(10);
  EXPECT_EQ(storedAtReply, "");
  EXPECT_EQ(fileAtReply, "<none>");
  EXPECT_EQ(store.value("program", "kills"), "13");
  EXPECT_EQ(victimCount("Padawan"), "2");
}

// The user's death is counted and kept, never answered: no chat line, no kill, no
// victim; the kills beside it are answered as ever, and the total is stored after
// the replies, as the kill total is. Kills alone leave it out of the store. Kills
// and deaths go to the journal in the order they were printed.
TEST_F(LogWatcherTest, TheUsersDeathsAreCountedAndStoredButNeverAnswered) {
  std::string deathsAtReply = "<no reply>";
  console.onCommand = [&](const std::string&) { deathsAtReply = store.value("program", "deaths"); };
  console.print("Padawan was sabered by Bob\r\n");
  runFor(kCommandSpacingMs);
  EXPECT_FALSE(store.has("program", "deaths"));

  deathsAtReply = "<no reply>";
  console.print("Bob was sabered by Ann\r\nAnn was sabered by Bob\r\nKyle: Bob was sabered by Ann\r\n");
  runFor(10);
  EXPECT_EQ(deathsAtReply, "");
  EXPECT_EQ(store.value("program", "deaths"), "1");
  console.print("Bob received a kick from Cid^7\r\n");
  runFor(3 * kCommandSpacingMs);

  EXPECT_EQ(console.transcript, (Strings{saberReply("Padawan", 13), saberReply("Ann", 14)}));
  EXPECT_EQ(store.value("program", "deaths"), "2");
  EXPECT_EQ(store.value("program", "kills"), "14");
  EXPECT_EQ(window.text(Field::KillTotal), "14");
  EXPECT_EQ(victimCount("Cid^7"), "<none>");
  EXPECT_EQ(victimCount("Bob"), "<none>");
  // Unanswered, the death stays the current line.
  EXPECT_EQ(window.text(Field::CurrentLine), "Bob received a kick from Cid^7");
  const auto row = [&](JournalEvent event, JournalHow how, const char* player) {
    return journalRow({localTime.time, event, how, player});
  };
  EXPECT_EQ(journalFile.bytes, std::string(kJournalHeader) + row(JournalEvent::Kill, JournalHow::Saber, "Padawan") +
                                   row(JournalEvent::Death, JournalHow::Saber, "Ann") +
                                   row(JournalEvent::Kill, JournalHow::Saber, "Ann") +
                                   row(JournalEvent::Death, JournalHow::Kick, "Cid^7"));
}

// Another program holds the per-victim file for a while: the kills made
// meanwhile are written once it lets go, with no further kill needed.
TEST_F(LogWatcherTest, KillsMadeWhileTheFileIsHeldAreWrittenOnceItIsFree) {
  settings.set(Setting::SaberTemplate, "%n %i");
  profile.values[{"Ann", "kills"}] = "4";
  console.print("Ann was sabered by Bob\r\n");
  runFor(10);
  profile.held = true;
  console.print("Ann was sabered by Bob\r\nCid was sabered by Bob\r\nAnn was sabered by Bob\r\n");
  runFor(3000);
  EXPECT_EQ(victimCount("Ann"), "5");
  EXPECT_EQ(store.value("program", "kills"), "16");
  profile.held = false;
  runFor(kCountRetryMs + 10);
  EXPECT_EQ(victimCount("Ann"), "7");
  EXPECT_EQ(victimCount("Cid"), "2");
  // "%i" went on from what the file held, the kill still waiting counted.
  runFor(3 * kCommandSpacingMs);
  EXPECT_EQ(console.transcript, (Strings{"say Ann 4", "say Ann 5", "say Cid ", "say Ann 6"}));
}

// Each kill counted is in the journal by the end of the tick that counts it, written after its reply was typed.
TEST_F(LogWatcherTest, EachKillIsAJournalLineWrittenInItsTickAfterTheReply) {
  std::vector<std::string> journalAtEachCommand;
  console.onCommand = [&](const std::string&) { journalAtEachCommand.push_back(journalFile.bytes); };
  console.print("Ann was sabered by Bob\r\nCid: gg, Ann\r\n");
  runFor(10);
  const std::string ann = journalRow({localTime.time, JournalEvent::Kill, JournalHow::Saber, "Ann"});
  EXPECT_EQ(journalAtEachCommand, Strings{""});
  EXPECT_EQ(journalFile.bytes, std::string(kJournalHeader) + ann);

  runFor(kCommandSpacingMs);
  localTime.time.second = 9;
  console.print("Cid^7, \"x\" received a kick from Bob\r\n");
  runFor(10);
  const std::string cid = journalRow({localTime.time, JournalEvent::Kill, JournalHow::Kick, "Cid^7, \"x\""});
  EXPECT_EQ(journalAtEachCommand.back(), std::string(kJournalHeader) + ann);
  EXPECT_EQ(journalFile.bytes, std::string(kJournalHeader) + ann + cid);
}

// A held journal is tried again at the counts' pace, a refusing one far less often; what waited comes in order.
TEST_F(LogWatcherTest, AJournalThatCantBeWrittenIsTriedAgainAtItsPace) {
  const struct {
    const char* what;
    bool held;
    std::uint64_t pace;
  } cases[] = {{"held", true, kCountRetryMs}, {"refused", false, kJournalRefusedRetryMs}};
  int total = 12;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    journalFile.bytes.clear();
    journalFile.held = c.held;
    journalFile.refused = !c.held;
    console.print("Ann was sabered by Bob\r\n");
    runFor(10);
    console.print("Bea was sabered by Bob\r\n");
    journalFile.appends = 0;
    runFor(3 * c.pace);
    EXPECT_GE(journalFile.appends, 2);
    EXPECT_LE(journalFile.appends, 4);
    journalFile.held = journalFile.refused = false;
    runFor(c.pace + 10);
    EXPECT_EQ(journalFile.bytes, std::string(kJournalHeader) + journalRow({localTime.time, JournalEvent::Kill,
                                                                           JournalHow::Saber, "Ann"}) +
                                     journalRow({localTime.time, JournalEvent::Kill, JournalHow::Saber, "Bea"}));
    runFor(2 * kCommandSpacingMs);
    EXPECT_EQ(console.transcript, (Strings{saberReply("Ann", total + 1), saberReply("Bea", total + 2)}))
        << "the replies went out as before";
    total += 2;
    console.transcript.clear();
  }
}

// Closing while the files are held gives them a last short while, no tick meanwhile: files let go within it get
// the kills and the journal lines, ones held throughout have them kept in the store for the next start.
TEST_F(LogWatcherTest, ClosingTriesHeldFilesForAShortWhileThenKeepsTheKillsAndTheJournalLines) {
  const struct {
    const char* name;
    std::optional<std::uint64_t> letGoAfterMs;
    std::string inFile;
    std::string kept;  // the store's count of kept entries
    bool journalKept;
  } cases[] = {
      {"let go meanwhile", 500, "6", "", false},
      {"held throughout", std::nullopt, "4", "1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.values.clear();
    profile.values[{"Ann", "kills"}] = "4";
    profile.held = true;
    journalFile.held = true;
    journalFile.bytes.clear();
    console.print("Ann was sabered by Bob\r\nAnn was sabered by Bob\r\n");
    runFor(10);
    const std::size_t replies = console.transcript.size();
    KeptCounts kept(store);
    std::uint64_t paused = 0;
    watcher.close(kept, [&](std::uint64_t ms) {
      paused += ms;
      clock.now += ms;
      if (c.letGoAfterMs && paused >= *c.letGoAfterMs) profile.held = journalFile.held = false;
    });
    EXPECT_EQ(victimCount("Ann"), c.inFile);
    EXPECT_EQ(store.value("waiting", "count"), c.kept);
    const std::string ann = journalRow({localTime.time, JournalEvent::Kill, JournalHow::Saber, "Ann"});
    EXPECT_EQ(journalFile.bytes, c.journalKept ? "" : std::string(kJournalHeader) + ann + ann);
    EXPECT_EQ(store.value("waiting", "journal"), c.journalKept ? ann + ann : "");
    EXPECT_LE(paused, kClosingCountsMs);
    EXPECT_EQ(console.transcript.size(), replies) << "a tick ran";
    profile.held = journalFile.held = false;
    runFor(kCommandSpacingMs);
  }
}

}  // namespace
}  // namespace orvanta
