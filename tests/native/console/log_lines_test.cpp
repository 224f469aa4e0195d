/*
 * Checks the functions that cut a console log into lines, where a line counts as finished only
 * once a whole CR LF follows it. A table gives small logs with their expected answers, and a sweep
 * of lengths compares newestCompleteLine with a simple forward split. The other tests cover
 * reading from the middle of a line, logs beyond 16-bit sizes and the start of the line around
 * each position.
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
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t pair = text.find("\r\n", start);
    // The text after the last break is a piece too, even when empty, so "A\r\n" gives "A" and "".
    // The pieces point into text, which must outlive them.
    pieces.push_back(text.substr(start, pair == std::string_view::npos ? std::string_view::npos : pair - start));
    if (pair == std::string_view::npos) return pieces;
    start = pair + 2;
  }
}

struct SplitCase {
  const char* what;
  std::string text;
  // nullopt means that no line is finished, which differs from a finished line that is empty.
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
    // A mismatch ends the test here, so *c.newest below is not read from an empty optional.
    ASSERT_EQ(newest.has_value(), c.newest.has_value());
    if (newest) {
      EXPECT_EQ(*newest, *c.newest);
    }
  }
}

// The backward search passes over whole blocks; lines of every length around the
// block size, with the pair at each offset, must agree with the forward split.
TEST(LogLines, NewestLineAgreesWithTheSplitForEveryLineLengthAndOffset) {
  for (std::size_t older = 0; older < 140; older += 7) {
    for (std::size_t newest = 0; newest < 140; ++newest) {
      for (std::size_t unfinished : {0, 1, 63, 64, 65, 200}) {
        std::string text = std::string(older, 'o') + "\r\n" + std::string(newest, 'n') + "\r\n" +
                           std::string(unfinished, 'u');
        const std::vector<std::string_view> pieces = piecesBetweenBreaks(text);
        // Two breaks give three pieces, the last being the unfinished rest, so the newest finished
        // line is the one before it.
        ASSERT_EQ(newestCompleteLine(text), pieces[pieces.size() - 2])
            << older << " " << newest << " " << unfinished;
      }
    }
  }
}

TEST(LogLines, FromTheMiddleOfALineTheRestOfItIsComplete) {
  const std::string text = "abc\r\nde";
  EXPECT_EQ(completeLineFrom(text, 0), "abc");
  EXPECT_EQ(completeLineFrom(text, 1), "bc");
  EXPECT_EQ(completeLineFrom(text, 3), "");
  EXPECT_EQ(completeLineFrom(text, 4), std::nullopt);  // inside the CR LF: no whole break follows
  EXPECT_EQ(completeLineFrom(text, 5), std::nullopt);
  EXPECT_EQ(completeLineFrom(text, 99), std::nullopt);
}

TEST(LogLines, LongLogsHaveNoLengthLimit) {
  std::string log;
  for (int i = 0; log.size() < 100000; ++i) log += "line " + std::to_string(i) + " was printed\r\n";
  log += "newest line\r\nunfinished";
  ASSERT_GT(log.size(), 32767u);
  EXPECT_EQ(newestCompleteLine(log), "newest line");
  EXPECT_EQ(log.substr(completeLinesEnd(log)), "unfinished");

  // A break just past the 16-bit positions, behind one very long line.
  const std::string longLine = std::string(32766, 'x') + "\r\nlast\r\n";
  // The CR sits at 32766 and the LF at 32767, so "last" begins at 32768.
  EXPECT_EQ(newestCompleteLine(longLine), "last");
  EXPECT_EQ(completeLinesEnd(longLine), longLine.size());
}

TEST(LogLines, ALineStartsAfterTheLastLineBreakBeforeIt) {
  const std::string text = "ab\r\ncd\r\n";
  // One entry per position, the end of the text included. Positions 2 and 3, the CR and the LF,
  // still belong to the first line; the next starts at 4.
  const std::vector<std::size_t> starts{0, 0, 0, 0, 4, 4, 4, 4, 8};
  for (std::size_t at = 0; at < starts.size(); ++at) EXPECT_EQ(lineStartAt(text, at), starts[at]) << at;
}

}  // namespace
}  // namespace orvanta
