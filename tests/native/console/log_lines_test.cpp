/*
 * Checks how console log text is cut into lines and how two reads of it are compared. A line
 * counts as complete only once its whole CR LF is present, so the text after the last pair is left
 * waiting. Small tables fix the expected offsets, and two sweeps compare the block-wise searches
 * with simple loops written here. The functions deal in offsets and views into the caller's text,
 * so the tests check positions as well as contents.
 */
#include "console/log_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {
namespace {

// The plain forward split at every CR LF that the backward search must agree with.
std::vector<std::string_view> piecesBetweenBreaks(std::string_view text) {
  // The text after the last pair is pushed too, even when empty: "A\r\n" gives "A" and "". The
  // result therefore has at least one piece, and the newest complete line is the last but one.
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t pair = text.find("\r\n", start);
    pieces.push_back(text.substr(start, pair == std::string_view::npos ? std::string_view::npos : pair - start));
    if (pair == std::string_view::npos) return pieces;
    start = pair + 2;
  }
}

struct SplitCase {
  const char* what;
  std::string text;
  // No value means no CR LF was found; an empty string means the newest complete line is itself
  // empty.
  std::optional<std::string> newest;
  std::size_t completeEnd;  // where the unfinished rest begins
};

std::vector<SplitCase> splitCases() {
  return {
      {"two finished lines", "A\r\nB\r\n", "B", 6},
      {"unfinished line waits", "A\r\nB", "A", 3},
      {"empty newest line", "A\r\n\r\n", "", 5},
      {"one unfinished line", "A", std::nullopt, 0},
      {"empty log", "", std::nullopt, 0},
      {"leading CR LF splits like any other", "\r\nA\r\n", "A", 5},
      {"only CR LF", "\r\n", "", 2},
      {"lone CR and LF are text", "a\rb\nc\r\r\nd", "a\rb\nc\r", 8},
      {"CR LF split across the unfinished end", "A\r\nB\r", "A", 3},
      {"LF CR is no break", "A\n\rB\r\n", "A\n\rB", 6},
  };
}

TEST(LogLines, NewestCompleteLineAndWhereTheUnfinishedRestBegins) {
  for (const SplitCase& c : splitCases()) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(completeLinesEnd(c.text), c.completeEnd);
    const std::optional<std::string_view> newest = newestCompleteLine(c.text);
    // This has to stop the test on a mismatch, because the expected value is dereferenced below
    // whenever a line was found.
    ASSERT_EQ(newest.has_value(), c.newest.has_value());
    if (newest) {
      EXPECT_EQ(*newest, *c.newest);
    }
  }
}

// The backward search passes over whole blocks; lines of every length around the
// block size, with the pair at each offset, must agree with the forward split.
TEST(LogLines, NewestLineAgreesWithTheSplitForEveryLineLengthAndOffset) {
  // Varying the older line shifts where the newest one begins, so its two breaks fall at different
  // offsets from both ends of the text.
  for (std::size_t older = 0; older < 140; older += 7) {
    for (std::size_t newest = 0; newest < 140; ++newest) {
      for (std::size_t unfinished : {0, 1, 63, 64, 65, 200}) {
        std::string text = std::string(older, 'o') + "\r\n" + std::string(newest, 'n') + "\r\n" +
                           std::string(unfinished, 'u');
        const std::vector<std::string_view> pieces = piecesBetweenBreaks(text);
        // The text holds exactly two breaks, so there are three pieces and the last but one is the
        // run of "n".
        ASSERT_EQ(newestCompleteLine(text), pieces[pieces.size() - 2])
            << older << " " << newest << " " << unfinished;
      }
    }
  }
}

// Where a line begins decides whether it is handed out, not where it ends. In "A\r\nlong\r\nC\r\n"
// with the range 0 to 4, "long" begins at 3 and is taken whole, while "C" begins at 9 and is left.
TEST(LogLines, TheWalkHandsOutTheCompleteLinesThatBeginInARange) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t from;
    std::size_t end;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"every line", "A\r\nB\r\n", 0, 6, {"A", "B"}},
      {"the unfinished line waits", "A\r\nB\r\nC", 0, 8, {"A", "B"}},
      {"from a later line", "A\r\nB\r\nC\r\n", 3, 9, {"B", "C"}},
      {"a line that begins before the end is taken whole", "A\r\nlong\r\nC\r\n", 0, 4, {"A", "long"}},
      {"a line that begins at the end is not", "A\r\nB\r\n", 0, 3, {"A"}},
      {"nothing in an empty range", "A\r\n", 0, 0, {}},
      {"empty lines", "\r\n\r\nA\r\n", 0, 7, {"", "", "A"}},
      {"lone CR and LF are text", "a\rb\nc\r\r\nd\n\r\n", 0, 14, {"a\rb\nc\r", "d\n"}},
      {"an end past the text", "A\r\nB", 0, 100, {"A"}},
      {"no break at all", "A", 0, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines;
    std::vector<std::size_t> starts;
    forEachCompleteLine(c.text, c.from, c.end, [&](std::string_view line) {
      lines.emplace_back(line);
      // The subtraction is meaningful only because each view points into the case's own text; a
      // view of a copy would give no usable offset.
      starts.push_back(static_cast<std::size_t>(line.data() - c.text.data()));
    });
    EXPECT_EQ(lines, c.lines);
    // The views point into the text, each where its line begins.
    for (std::size_t i = 0; i < starts.size(); ++i) {
      EXPECT_EQ(completeLineFrom(c.text, starts[i]), lines[i]) << i;
      // The range may start anywhere, so only later lines must have a break right before them.
      // Such a line begins at 2 or more, which keeps the subtraction below from wrapping.
      if (starts[i] != c.from) {
        EXPECT_EQ(c.text.substr(starts[i] - 2, 2), "\r\n") << i;
      }
    }
  }
}

TEST(LogLines, FromTheMiddleOfALineTheRestOfItIsComplete) {
  const std::string text = "abc\r\nde";
  EXPECT_EQ(completeLineFrom(text, 0), "abc");
  EXPECT_EQ(completeLineFrom(text, 1), "bc");
  // Position 3 is the CR itself, so the rest of the line is empty but still complete.
  EXPECT_EQ(completeLineFrom(text, 3), "");
  EXPECT_EQ(completeLineFrom(text, 4), std::nullopt);  // inside the CR LF: no whole break follows
  EXPECT_EQ(completeLineFrom(text, 5), std::nullopt);
  EXPECT_EQ(completeLineFrom(text, 99), std::nullopt);
}

TEST(LogLines, LongLogsHaveNoLengthLimit) {
  std::string log;
  for (int i = 0; log.size() < 100000; ++i) log += "line " + std::to_string(i) + " was printed\r\n";
  log += "newest line\r\nunfinished";
  // Guards the test's own premise: the log must be longer than a signed 16-bit number can count.
  ASSERT_GT(log.size(), 32767u);
  EXPECT_EQ(newestCompleteLine(log), "newest line");
  EXPECT_EQ(log.substr(completeLinesEnd(log)), "unfinished");

  // A break just past the 16-bit positions, behind one very long line.
  const std::string longLine = std::string(32766, 'x') + "\r\nlast\r\n";
  // The pair occupies offsets 32766 and 32767, so "last" begins at 32768.
  EXPECT_EQ(newestCompleteLine(longLine), "last");
  EXPECT_EQ(completeLinesEnd(longLine), longLine.size());
}

// The change is a range in the newer text. The common start is matched first and the common end
// may use only what is left. For "K\r\n" growing to "K\r\nK\r\n" the start takes all 3 known
// characters, leaving none for the end, so the change is 3 to 6.
TEST(LogLines, TheChangeBetweenTwoReadsIsWhatLiesBetweenTheCommonStartAndEnd) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
    LogChange change;
  };
  const std::vector<Case> cases{
      {"unchanged", "A\r\nB\r\n", "A\r\nB\r\n", {6, 6}},
      {"printed at the end", "A\r\n", "A\r\nB\r\n", {3, 6}},
      {"printed in the middle", "A\r\nC\r\n", "A\r\nB\r\nC\r\n", {3, 6}},
      {"printed over a selection", "A\r\nXY\r\nC\r\n", "A\r\nB\r\nC\r\n", {3, 4}},
      {"begun afresh", "A\r\nB\r\n", "K\r\n", {0, 1}},
      // The same line again is found as new, once: the known text is never taken for new.
      {"a line printed twice", "K\r\n", "K\r\nK\r\n", {3, 6}},
      {"emptied", "A\r\n", "", {0, 0}},
      {"begun afresh with the known last line", "A\r\nK\r\n", "K\r\n", {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(changeBetween(c.before, c.after), c.change);
  }
}

// The compare goes a block at a time: changes at every offset around the block
// size must agree with a plain character-by-character oracle.
TEST(LogLines, TheChangeAgreesWithAPlainCompareAtEveryOffset) {
  std::string base;
  // Stepping by 7 through 26 letters visits each before repeating, so neighbouring characters
  // always differ.
  for (int i = 0; i < 700; ++i) base += static_cast<char>('a' + (i * 7) % 26);
  for (std::size_t at = 0; at <= base.size(); at += 13) {
    for (const std::string inserted : {"", "x", "\r\nkill\r\n"}) {
      for (std::size_t removed : {0u, 1u, 300u}) {
        std::string after = base;
        after.replace(at, std::min(removed, base.size() - at), inserted);
        std::size_t front = 0;
        while (front < base.size() && front < after.size() && base[front] == after[front]) ++front;
        // Limiting the end to what the start left over keeps the two from overlapping. Removing
        // one character at 26 gives a start of 26 and an end of 673 in 699 characters: the empty
        // range 26 to 26.
        std::size_t back = 0;
        while (back < std::min(base.size(), after.size()) - front &&
               base[base.size() - 1 - back] == after[after.size() - 1 - back]) {
          ++back;
        }
        ASSERT_EQ(changeBetween(base, after), (LogChange{front, after.size() - back}))
            << "at " << at << " inserted " << inserted.size() << " removed " << removed;
      }
    }
  }
}

TEST(LogLines, ALineStartsAfterTheLastLineBreakBeforeIt) {
  const std::string text = "ab\r\ncd\r\n";
  // The CR and LF belong to the line they finish, so offsets 2 and 3 still give 0. Offset 8, the
  // end of the text, starts a new empty line.
  const std::vector<std::size_t> starts{0, 0, 0, 0, 4, 4, 4, 4, 8};
  for (std::size_t at = 0; at < starts.size(); ++at) EXPECT_EQ(lineStartAt(text, at), starts[at]) << at;
}

}  // namespace
}  // namespace orvanta
