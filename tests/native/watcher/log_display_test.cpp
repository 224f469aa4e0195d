#include "watcher/log_display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "app/log_view_on_window.h"
#include "support/fakes.h"

namespace orvanta {
namespace {

using testing::FakeWindow;

class LogDisplayTest : public ::testing::Test {
 protected:
  int text1Changes() { return window.setCount[Field::ConsoleLog] + window.appendCount[Field::ConsoleLog]; }

  // As the watcher shows it: with a revision that changes whenever the log does.
  void show(std::uint64_t at, std::string_view shown, std::string_view line) {
    if (shown != lastLog_) {
      lastLog_ = std::string(shown);
      ++revision_;
    }
    display.show(at, shown, revision_, line);
  }

  FakeWindow window;
  LogViewOnWindow view{window};
  LogDisplay display{view};
  std::string log;

 private:
  std::string lastLog_;
  std::uint64_t revision_ = 0;
};

TEST_F(LogDisplayTest, ALineAfterAQuietSpellShowsAtOnceAndABurstWithinTheRefreshPeriod) {
  log = "A\r\n";
  show(1000, log, "A");
  EXPECT_EQ(window.text(Field::ConsoleLog), "A\r\n");
  EXPECT_EQ(window.text(Field::CurrentLine), "A");

  // A burst: nothing more until the period is over, then all of it in one append.
  for (std::uint64_t at = 1010; at < 1000 + kDisplayRefreshMs; at += 10) {
    log += "B" + std::to_string(at) + "\r\n";
    show(at, log, "B");
  }
  EXPECT_EQ(text1Changes(), 1);
  show(1000 + kDisplayRefreshMs, log, "B");
  EXPECT_EQ(window.text(Field::ConsoleLog), log);
  EXPECT_EQ(window.text(Field::CurrentLine), "B");
  EXPECT_EQ(window.appendCount[Field::ConsoleLog], 2);

  // Nothing new: nothing touched, however often asked.
  show(5000, log, "B");
  EXPECT_EQ(text1Changes(), 2);
  EXPECT_EQ(window.setCount[Field::CurrentLine], 2);
  // A line after the quiet spell shows at once.
  log += "C\r\n";
  show(5010, log, "C");
  EXPECT_EQ(window.text(Field::ConsoleLog), log);
}

TEST_F(LogDisplayTest, AMinimisedWindowIsNotTouchedAndCatchesUpInOneRefresh) {
  show(0, "A\r\n", "A");
  window.isMinimised = true;
  log = "A\r\n";
  for (std::uint64_t at = 1000; at < 3000; at += 10) {
    log += "x\r\n";
    show(at, log, "x");
  }
  EXPECT_EQ(text1Changes(), 1);
  window.isMinimised = false;
  show(3000, log, "x");
  EXPECT_EQ(text1Changes(), 2);
  EXPECT_EQ(window.text(Field::ConsoleLog), log);
  EXPECT_EQ(window.text(Field::CurrentLine), "x");
}

TEST_F(LogDisplayTest, TextOneIsRewrittenOnlyWhenTheLogDidNotJustGrow) {
  show(0, "A\r\nB\r\n", "B");
  show(1000, "A\r\nB\r\nC\r\n", "C");
  EXPECT_EQ(window.setCount[Field::ConsoleLog], 0);
  EXPECT_EQ(window.appendCount[Field::ConsoleLog], 2);
  // The log began afresh: the box gets it as it now is.
  show(2000, "C\r\nD\r\n", "D");
  EXPECT_EQ(window.setCount[Field::ConsoleLog], 1);
  EXPECT_EQ(window.text(Field::ConsoleLog), "C\r\nD\r\n");
}

TEST_F(LogDisplayTest, AHugeLogShowsOnlyItsEndAndAHugeLineOnlyItsStart) {
  log = std::string(kLogShownMost, 'a') + "\r\nlast line\r\n";
  show(0, log, std::string(2 * kLineShownMost, 'b'));
  const std::string shown = window.text(Field::ConsoleLog);
  EXPECT_LE(shown.size(), kLogShownAfterCut);
  EXPECT_EQ(shown, "last line\r\n");
  EXPECT_EQ(window.text(Field::CurrentLine), std::string(kLineShownMost, 'b'));

  // One line without an end, however long: a box can always wrap what it is given.
  const std::string oneLine(4 * kLogShownMost, 'c');
  show(1000, oneLine, "");
  EXPECT_EQ(window.text(Field::ConsoleLog), oneLine.substr(oneLine.size() - kLogShownAfterCut));
  // It grows by appends until the box holds the most it may, then it is cut again.
  std::string growing = oneLine;
  for (std::uint64_t at = 2000; at < 60000; at += 1000) {
    growing += std::string(1000, 'd');
    show(at, growing, "");
    EXPECT_TRUE(growing.ends_with(window.text(Field::ConsoleLog)));
    EXPECT_LE(window.text(Field::ConsoleLog).size(), kLogShownMost);
  }
  EXPECT_GT(window.appendCount[Field::ConsoleLog], 10);
}

}  // namespace
}  // namespace orvanta
