#include "ui/developer_buttons.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvanta {
namespace {

std::optional<std::string> copiedText(const std::string& text, const DeveloperCopy& copy) {
  if (!copy.copied) return std::nullopt;
  return text.substr(copy.copied->start, copy.copied->length);
}

TEST(CopyNewestLine, CopiesThePieceBeforeTheFinalBreakAndSelectsWhatFollowsIt) {
  const struct {
    std::string text;
    std::optional<std::string> line;
    std::size_t start;     // of the copied line
    std::size_t selected;  // where the selection starts; it runs to the end of the text
  } cases[] = {
      {"a\r\nb\r\n", "b", 3, 6},
      {"a\r\nb", "a", 0, 3},
      {"a\r\n\r\n", "", 3, 5},
      {"\r\n", "", 0, 2},
      {"\r\nabc\r\nde", "abc", 2, 7},  // a leading break is split like any other
      {"\r\nabc", "", 0, 2},
      {"one\rtwo\nthree\r\n", "one\rtwo\nthree", 0, 15},
      {"", std::nullopt, 0, 0},  // no line: the whole text is selected
      {"no break", std::nullopt, 0, 0},
      {"lone\rcarriage\nreturn", std::nullopt, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    const DeveloperCopy copy = copyNewestLine(c.text);
    EXPECT_EQ(copiedText(c.text, copy), c.line);
    if (c.line) {
      EXPECT_EQ(copy.copied->start, c.start);
    }
    EXPECT_EQ(copy.selected.start, c.selected);
    EXPECT_EQ(copy.selected.start + copy.selected.length, c.text.size());
  }
}

TEST(CopySpanAfterLineCount, SkipsOneCharacterPerCarriageReturnAndTakesTheFirstLinesLength) {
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
    SCOPED_TRACE(::testing::PrintToString(c.text));
    const DeveloperCopy copy = copySpanAfterLineCount(c.text);
    ASSERT_TRUE(copy.copied);
    EXPECT_EQ(copy.copied->start, c.start);
    EXPECT_EQ(copy.copied->length, c.length);
    // What is copied is what is selected.
    EXPECT_EQ(copy.selected.start, c.start);
    EXPECT_EQ(copy.selected.length, c.length);
  }
}

// Beyond what a signed 16-bit count can hold, both keep working on the whole text.
TEST(DeveloperButtons, TextsBeyondSixteenBitsAreHandledWhole) {
  const std::string longLine(40'000, 'x');
  const std::string text = longLine + "\r\n" + longLine + "y\r\ntail";

  const DeveloperCopy newest = copyNewestLine(text);
  ASSERT_TRUE(newest.copied);
  EXPECT_EQ(newest.copied->start, 40'002u);
  EXPECT_EQ(newest.copied->length, 40'001u);
  EXPECT_EQ(newest.selected.start, 80'005u);
  EXPECT_EQ(newest.selected.length, 4u);

  const DeveloperCopy span = copySpanAfterLineCount(text);
  EXPECT_EQ(span.copied->start, 2u);
  EXPECT_EQ(span.copied->length, 40'000u);
}

}  // namespace
}  // namespace orvanta
