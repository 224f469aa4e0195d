#include "ui/developer_buttons.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvanta {
namespace {

std::optional<std::string> lastCompleteLine(const std::string& text) {
  std::optional<TextSpan> span = lastCompleteLineSpan(text);
  if (!span) return std::nullopt;
  return text.substr(span->start, span->length);
}

TEST(LastCompleteLine, TakesThePieceBeforeTheFinalBreak) {
  const struct {
    std::string text;
    std::optional<std::string> line;
    std::size_t start;
  } cases[] = {
      {"a\r\nb\r\n", "b", 3},
      {"a\r\nb", "a", 0},
      {"a\r\n\r\n", "", 3},
      {"\r\n", "", 0},
      {"\r\nabc\r\nde", "abc", 2},  // a leading break is split like any other
      {"\r\nabc", "", 0},
      {"one\rtwo\nthree\r\n", "one\rtwo\nthree", 0},
      {"", std::nullopt, 0},
      {"no break", std::nullopt, 0},
      {"lone\rcarriage\nreturn", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lastCompleteLine(c.text), c.line) << ::testing::PrintToString(c.text);
    if (c.line) {
      EXPECT_EQ(lastCompleteLineSpan(c.text)->start, c.start) << ::testing::PrintToString(c.text);
    }
  }
}

TEST(SpanAfterLineCount, SkipsOneCharacterPerCarriageReturnAndTakesTheFirstLinesLength) {
  const struct {
    std::string text;
    std::size_t start;
    std::size_t length;
  } cases[] = {
      {"abc", 0, 3},
      {"", 0, 0},
      {"ab\r\ncd\r\n", 2, 2},   // the CR LF after "ab"
      {"abc\r\nd", 1, 3},
      {"\r\nabcd", 1, 5},       // a break at the start: the whole length, cut at the end
      {"a\rb\rc", 2, 3},        // CRs without LF: no first line, so the whole length
      {"x\r\n\r\n\r\n", 3, 1},
      {"\r\r\r", 3, 0},
  };
  for (const auto& c : cases) {
    TextSpan span = spanAfterLineCount(c.text);
    EXPECT_EQ(span.start, c.start) << ::testing::PrintToString(c.text);
    EXPECT_EQ(span.length, c.length) << ::testing::PrintToString(c.text);
  }
}

// Beyond what a signed 16-bit count can hold, both keep working on the whole text.
TEST(DeveloperButtons, TextsBeyondSixteenBitsAreHandledWhole) {
  const std::string longLine(40'000, 'x');
  const std::string text = longLine + "\r\n" + longLine + "y\r\ntail";

  std::optional<TextSpan> last = lastCompleteLineSpan(text);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->start, 40'002u);
  EXPECT_EQ(last->length, 40'001u);

  TextSpan span = spanAfterLineCount(text);
  EXPECT_EQ(span.start, 2u);
  EXPECT_EQ(span.length, 40'000u);
}

}  // namespace
}  // namespace orvanta
