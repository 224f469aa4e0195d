#include "watcher/log_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "console/console_bridge.h"
#include "support/console_side.h"
#include "support/fake_clock.h"
#include "support/simulated_console.h"
#include "support/step_failures.h"

namespace orvanta {
namespace {

using testing::ConsoleSide;
using testing::FakeClock;
using testing::SimulatedConsole;
using Strings = std::vector<std::string>;

// The cursor over a console read through the bridge, as the watcher reads it.
struct Watched {
  // The program begins to watch, with whatever consoles are open now.
  void start() {
    cursor.openBeforeWatching(bridge.openLogs());
    read();
  }

  // The lines handed out by one read, as printed.
  Strings read() {
    const std::optional<LogText> log = bridge.readLog();
    Strings lines;
    if (!log) return lines;
    for (const LogLine& line : cursor.take(log->window, log->text)) lines.push_back(line.raw);
    return lines;
  }

  SimulatedConsole console;
  FakeClock clock;
  testing::StepFailures stepFailures;
  ConsoleSide side{console, clock, stepFailures};
  ConsoleBridge& bridge = side.bridge;
  LogCursor cursor;
};

// The game prints once while the next read asks for the log's text.
void printDuringNextRead(SimulatedConsole& console, std::string text) {
  console.beforeLogCopy = [&console, text = std::move(text)] {
    // Dropping the hook drops this closure: nothing of it is used after.
    SimulatedConsole& game = console;
    const std::string printed = text;
    game.beforeLogCopy = nullptr;
    game.print(printed);
  };
}

constexpr std::size_t kCaretStays = std::string::npos;

// What the game or the user does, and, when the program reads next, what it must find.
struct Step {
  std::size_t selectFrom = kCaretStays;  // the user clicks or drags here first
  std::size_t selectTo = kCaretStays;
  std::string printed;
  bool printedDuringRead = false;  // between the read's length and its text
  std::optional<Strings> read = Strings{};
};

// The smallest cases of the game printing where the caret is. Each begins with
// the log `before`, read once.
TEST(LogCursor, WhatTheGamePrintedIsHandedOutOnceWhereverTheCaretIs) {
  const std::string kills = "Cid: a\r\nOld was sabered by Bob\r\nCid: b\r\n";  // the kill line runs from 8 to 30
  const std::string chat = "Kyle: hello there\r\nCid: b\r\n";                    // the first line ends at 19
  struct Case {
    const char* what;
    std::string before;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases{
      {"caret at the start of an old kill line",
       kills,
       {{8, 8, "Cid: c\r\n", false, Strings{"Cid: c"}},
        {kCaretStays, kCaretStays, "Cid: d\r\n", false, Strings{"Cid: d"}}}},
      {"caret at the end of an old kill line: a chat line, then a kill",
       kills,
       {{30, 30, "Cid: c\r\n", false, Strings{"Cid: c"}},
        {kCaretStays, kCaretStays, "New was sabered by Bob\r\n", false, Strings{"New was sabered by Bob"}}}},
      {"a selection from inside a chat text",
       chat,
       {{8, 19, "Victim1 was sabered by Bob\r\n", false, Strings{"Victim1 was sabered by Bob"}}}},
      {"a selection from inside a speaker's name",
       chat,
       {{2, 19, "Victim1 was sabered by Bob\r\n", false, Strings{"Victim1 was sabered by Bob"}}}},
      {"a print between the two messages of a read",
       kills,
       {{8, 8, "Cid: c\r\n", true, Strings{"Cid: c"}}, {kCaretStays, kCaretStays, "", false, Strings{}}}},
      {"prints at two places between two reads",
       "A\r\nK\r\n",
       {{0, 0, "C\r\n", false, std::nullopt}, {9, 9, "B\r\n", false, Strings{"C", "B"}}}},
      {"a print without its line break, completed where the user clicked next",
       "A\r\nB\r\n",
       {{6, 6, "Ann was sab", false, Strings{}}, {0, 0, "ered by Bob\r\n", false, Strings{"Ann was sabered by Bob"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Watched w;
    w.start();
    w.console.print(c.before);
    w.read();
    for (const Step& step : c.steps) {
      if (step.selectFrom != kCaretStays) w.console.selectInLog(step.selectFrom, step.selectTo);
      if (step.printedDuringRead) {
        printDuringNextRead(w.console, step.printed);
      } else {
        w.console.print(step.printed);
      }
      if (step.read) {
        EXPECT_EQ(w.read(), *step.read);
      }
    }
  }
}

TEST(LogCursor, EachConsoleKeepsItsOwnRecordAndOnlyWhatOpenedSinceIsNews) {
  Watched w;
  // Open before the program watched: its log is history, and so is a second console's.
  w.console.print("Old was sabered by Bob\r\nCid: a\r\n");
  const WindowHandle first = w.console.frame;
  w.console.open();
  const WindowHandle second = w.console.frame;
  w.console.print("Older was sabered by Bob\r\n");
  w.start();
  w.console.raise(second);
  EXPECT_EQ(w.read(), Strings{});

  // Each keeps its own record while the other is on top.
  w.console.print("Cid: two\r\n", w.console.log);
  w.console.raise(first);
  EXPECT_EQ(w.read(), Strings{});
  w.console.raise(second);
  EXPECT_EQ(w.read(), Strings{"Cid: two"});

  // A console that opens while the program watches is examined from its first line.
  w.console.open();
  w.console.print("New was sabered by Bob\r\nCid: b\r\n");
  w.console.raise(w.console.frame);
  EXPECT_EQ(w.read(), (Strings{"New was sabered by Bob", "Cid: b"}));
}

// A model of the game against the record: prints at random caret positions, a
// line in two prints, clicks and drags of the user, the Clear button, the log
// begun afresh, and reads at random moments, some with a print between the
// length and the text. Every line printed must be handed out exactly once, by
// the first read that finds it complete, in print order (in log order where the
// user clicked between two prints: one read can't tell their order).
//
// Left out is what two reads can't tell apart, each a reading the record makes
// on purpose:
// - text no read saw: the model reads before a print that begins the log
//   afresh, and the user clicks and drags only in text that was read;
// - a print over a selection and a print at another place within one poll (a
//   drag and a click within 10 ms): the model clicks only after a read then;
// - prints on the two sides of one old line break, which read as one print;
// - a print over a selection that begins as the selected text does, which
//   reads as the shorter print after it: the user clicks instead there;
// - a print over the log from inside its first line to its end, which reads as
//   the log begun afresh: the user never drags so;
// - a line begun in one print and ended in the next, begun right before an old
//   line break (it reads as ending its line there, as a print over a selected
//   line break does), before old text that begins as the model's lines do (only
//   the caret, which a click moves, places it), or over a selection (it reads
//   as running on to the end of the old line after it).
class GameModel {
 public:
  explicit GameModel(unsigned seed) : random_(seed) { w_.start(); }

  void run(int steps) {
    for (int i = 0; i < steps; ++i) {
      const int action = draw(0, 99);
      if (action < 50) print(draw(0, 9) == 0);
      else if (action < 62 && !lineOpen_) click();
      else if (action < 67 && !lineOpen_ && unread_.empty()) drag();
      else if (action < 69 && !lineOpen_ && unread_.empty()) clear();
      else readAndCompare();
      if (::testing::Test::HasFailure()) return;
    }
  }

 private:
  int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::string newLine() {
    // Now and then a line the game printed before: printed again, it is new again.
    if (!printedLines_.empty() && draw(0, 19) == 0) return printedLines_[draw(0, int(printedLines_.size()) - 1)];
    std::string line = "L" + std::to_string(++lineNumber_) + (draw(0, 2) == 0 ? " was sabered by Bob " : ": ");
    const int length = draw(0, 120);
    for (int i = 0; i < length; ++i) line += "abc de:"[draw(0, 6)];
    printedLines_.push_back(line);
    return line;
  }

  void print(bool duringRead) {
    std::string text;
    Strings completed;
    const bool continuesLine = lineOpen_;
    if (lineOpen_) {
      text = std::exchange(restOfLine_, "") + "\r\n";
      completed.push_back(std::exchange(openLine_, ""));
      lineOpen_ = false;
    } else if (orderKnown_ && !selectionWaits_ && !printedOverSelection_ && !beforeAmbiguousText(caret_) &&
               draw(0, 5) == 0) {
      // A line in two prints: its start now, the rest with the next print.
      openLine_ = newLine();
      const std::size_t cut = draw(1, int(openLine_.size()) - 1);
      text = openLine_.substr(0, cut);
      restOfLine_ = openLine_.substr(cut);
      lineOpen_ = true;
    } else {
      for (int lines = draw(1, 3); lines > 0; --lines) {
        completed.push_back(newLine());
        text += completed.back() + "\r\n";
      }
    }
    // A print over a selection that begins as the selected text does can't be
    // told from one over a shorter selection: the user clicked instead.
    if (selectionWaits_ && caret_ < w_.console.logText().size() && w_.console.logText()[caret_] == text[0]) {
      w_.console.selectInLog(caret_, caret_);
      selectionWaits_ = false;
    }
    standin::PrintBudget probe = budget_;
    const bool afresh = probe.startsAfresh(text.size());
    if (afresh && !unread_.empty()) readAndCompare();
    budget_.startsAfresh(text.size());
    expected_.insert(expected_.end(), completed.begin(), completed.end());
    printedOverSelection_ = printedOverSelection_ || std::exchange(selectionWaits_, false);
    const std::size_t at = afresh ? 0 : caret_;
    for (auto& [start, end] : unread_) {
      if (start >= at) start += text.size(), end += text.size();
    }
    // The rest of a line joins its start: no click lands between them.
    if (continuesLine && !afresh && !unread_.empty() && unread_.back().second == at) {
      unread_.back().second += text.size();
    } else {
      unread_.emplace_back(at, at + text.size());
    }
    caret_ = at + text.size();
    if (!duringRead) {
      w_.console.print(text);
      return;
    }
    printDuringNextRead(w_.console, text);
    readAndCompare();
  }

  // A place in the log that splits no CR LF and no text printed since the last read.
  std::optional<std::size_t> placeBetweenReadText() {
    const std::string log = w_.console.logText();
    std::size_t at = draw(0, int(log.size()));
    if (at > 0 && at < log.size() && log[at - 1] == '\r' && log[at] == '\n') --at;
    for (const auto& [start, end] : unread_) {
      if (at > start && at < end) return std::nullopt;
    }
    return at;
  }

  // Whether a print that ends no line, put in at `at`, could be told from one
  // put in a little further on: not before an old line break, nor before old
  // text that begins as the model's lines all do.
  bool beforeAmbiguousText(std::size_t at) {
    const std::string log = w_.console.logText();
    return log.compare(at, 2, "\r\n") == 0 || log.compare(at, 1, "L") == 0;
  }

  // Prints on the two sides of one old line break read as one print that took
  // the line break in: the record can't tell them apart.
  bool besideUnreadAcrossALineBreak(std::size_t at) {
    const std::string log = w_.console.logText();
    for (const auto& [start, end] : unread_) {
      if (at + 2 == start && log.compare(at, 2, "\r\n") == 0) return true;
      if (end + 2 == at && log.compare(end, 2, "\r\n") == 0) return true;
    }
    return false;
  }

  void click() {
    const std::optional<std::size_t> at = placeBetweenReadText();
    if (!at || (printedOverSelection_ && !unread_.empty()) || besideUnreadAcrossALineBreak(*at)) return;
    selectionWaits_ = false;
    w_.console.selectInLog(*at, *at);
    if (!unread_.empty()) orderKnown_ = false;
    caret_ = *at;
  }

  void drag() {
    const std::optional<std::size_t> from = placeBetweenReadText();
    const std::optional<std::size_t> to = placeBetweenReadText();
    if (!from || !to || *from == *to) return;
    const std::string log = w_.console.logText();
    if (std::max(*from, *to) == log.size() && log.find("\r\n") >= std::min(*from, *to)) return;
    w_.console.selectInLog(std::min(*from, *to), std::max(*from, *to));
    caret_ = std::min(*from, *to);
    selectionWaits_ = true;
  }

  void clear() {
    w_.console.clearLog();
    caret_ = 0;
  }

  void readAndCompare() {
    Strings handed = w_.read();
    if (!orderKnown_) {
      std::sort(handed.begin(), handed.end());
      std::sort(expected_.begin(), expected_.end());
    }
    ASSERT_EQ(handed, expected_) << "read after line " << lineNumber_;
    expected_.clear();
    unread_.clear();
    orderKnown_ = true;
    printedOverSelection_ = false;
  }

  std::mt19937 random_;
  Watched w_;
  standin::PrintBudget budget_;  // the console's, in step with it
  std::size_t caret_ = 0;
  std::vector<std::pair<std::size_t, std::size_t>> unread_;  // where the prints since the last read lie
  Strings expected_;       // the lines completed since the last read, in print order
  Strings printedLines_;
  int lineNumber_ = 0;
  bool lineOpen_ = false;  // a line's start is printed, its rest not yet
  std::string restOfLine_;
  std::string openLine_;
  bool orderKnown_ = true;  // no click between two prints since the last read
  bool selectionWaits_ = false;        // the user dragged, and the game has not printed since
  bool printedOverSelection_ = false;  // since the last read
};

TEST(LogCursor, EveryLineTheGamePrintsIsHandedOutExactlyOnce) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    GameModel(seed).run(3000);
  }
}

}  // namespace
}  // namespace orvanta
