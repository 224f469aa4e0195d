#include "console/log_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {
namespace {

struct SplitCase {
  const char* what;
  std::string text;
  std::vector<std::string> pieces;
  std::optional<std::string> newest;
};

std::vector<SplitCase> splitCases() {
  return {
      {"two finished lines", "A\r\nB\r\n", {"A", "B", ""}, "B"},
      {"unfinished line waits", "A\r\nB", {"A", "B"}, "A"},
      {"empty newest line", "A\r\n\r\n", {"A", "", ""}, ""},
      {"one unfinished line", "A", {"A"}, std::nullopt},
      {"empty log", "", {""}, std::nullopt},
      {"leading CR LF splits like any other", "\r\nA\r\n", {"", "A", ""}, "A"},
      {"only CR LF", "\r\n", {"", ""}, ""},
      {"lone CR and LF are text", "a\rb\nc\r\r\nd", {"a\rb\nc\r", "d"}, "a\rb\nc\r"},
      {"CR LF split across the unfinished end", "A\r\nB\r", {"A", "B\r"}, "A"},
      {"LF CR is no break", "A\n\rB\r\n", {"A\n\rB", ""}, "A\n\rB"},
  };
}

TEST(LogLines, SplitsAtEveryCrLfAndTakesTheSecondToLastPiece) {
  for (const SplitCase& c : splitCases()) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string_view> pieces = splitAtLineBreaks(c.text);
    EXPECT_EQ(std::vector<std::string>(pieces.begin(), pieces.end()), c.pieces);
    const std::optional<std::string_view> newest = newestCompleteLine(c.text);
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
        const std::vector<std::string_view> pieces = splitAtLineBreaks(text);
        ASSERT_EQ(newestCompleteLine(text), pieces[pieces.size() - 2])
            << older << " " << newest << " " << unfinished;
      }
    }
  }
}

TEST(LogLines, LongLogsHaveNoLengthLimit) {
  std::string log;
  for (int i = 0; log.size() < 100000; ++i) log += "line " + std::to_string(i) + " was printed\r\n";
  log += "newest line\r\nunfinished";
  ASSERT_GT(log.size(), 32767u);
  EXPECT_EQ(newestCompleteLine(log), "newest line");
  const std::vector<std::string_view> pieces = splitAtLineBreaks(log);
  EXPECT_EQ(pieces[pieces.size() - 2], "newest line");
  EXPECT_EQ(pieces.back(), "unfinished");

  // A break just past the 16-bit positions, behind one very long line.
  const std::string longLine = std::string(32766, 'x') + "\r\nlast\r\n";
  EXPECT_EQ(newestCompleteLine(longLine), "last");
  EXPECT_EQ(splitAtLineBreaks(longLine).size(), 3u);
}

}  // namespace
}  // namespace orvanta
