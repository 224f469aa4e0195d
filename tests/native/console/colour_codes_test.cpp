#include "console/colour_codes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace orvanta {
namespace {

TEST(ColourCodes, TheConsoleShowsTheTextWithoutThem) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"^1Ann^7", "Ann"},
      {"^3Gorrin Vale^1,You are the ^512^1 person", "Gorrin Vale,You are the 12 person"},
      {"^a^Z^0^9", ""},                // every ASCII letter and digit is a colour
      {"^^1", "^"},                    // the first "^" is followed by no letter or digit
      {"2^ 3 ^-^!^^", "2^ 3 ^-^!^^"},  // "^" before anything else is shown
      {"cut^", "cut^"},                // a "^" at the end has no colour after it
      {"^\xE9t\xE9 ^\xAA ^\xB2", "^\xE9t\xE9 ^\xAA ^\xB2"},  // no byte beyond ASCII is a colour
      {"a\r\n^1b", "a\r\nb"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(withoutColourCodes(c.text), c.shown) << ::testing::PrintToString(c.text);
  }
}

TEST(ColourCodes, OneBeginsOnlyAtACaretWithALetterOrDigitAfterIt) {
  const std::string text = "x^1^^y^";
  // Past the end of the text, nothing begins.
  const bool begins[] = {false, true, false, false, true, false, false, false, false};
  for (std::size_t at = 0; at < std::size(begins); ++at) EXPECT_EQ(colourCodeAt(text, at), begins[at]) << at;
  EXPECT_FALSE(colourCodeAt(text, std::string_view::npos));
  EXPECT_FALSE(colourCodeAt("", 0));
}

}  // namespace
}  // namespace orvanta
