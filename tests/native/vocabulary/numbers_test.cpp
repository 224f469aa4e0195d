#include "vocabulary/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace orvanta {
namespace {

struct LeadingCase {
  const char* text;
  double expected;
};

// Leading spaces and tabs are skipped but a line break isn't, so "\n5" gives 0. An exponent counts
// only if it has digits: "3e+" is read as 3. A comma ends the number, so "1,5" gives 1.
TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
  const LeadingCase cases[] = {
      {"250", 250},          {"  \t42", 42},       {"12345abc", 12345}, {"-5", -5},
      {"+7", 7},             {"10.5", 10.5},       {".5", 0.5},         {"-.25x", -0.25},
      {"5.", 5},             {"1e3", 1000},        {"2E-2", 0.02},      {"1e+2ms", 100},
      {"3e", 3},             {"3e+", 3},           {"4ex", 4},          {"1,5", 1},
      {"0009", 9},           {"9999.5", 9999.5},   {"", 0},             {"abc", 0},
      {".", 0},              {"-", 0},             {"- 5", 0},          {"\n5", 0},
      {"x5", 0},             {"1.2.3", 1.2},       {"1e-400", 0},       {"0.5e1", 5},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
  }
}

// Overflow gives infinity with the right sign instead of failing, so a comparison with an upper
// limit still comes out right. An exponent too long for an integer type must not wrap around, and
// a number too small becomes 0.
TEST(LeadingNumber, HugeNumbersStayAboveEveryLimit) {
  EXPECT_EQ(leadingNumber("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(leadingNumber("-1e99999999999999999999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(leadingNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(leadingNumber("0.000001e-999999"), 0.0);
}

// Spaces and tabs around the number are allowed, anything else left over is not: "250abc" and "1e"
// are refused here, though leadingNumber would take the digits in front.
TEST(WholeNumber, AcceptsOnlyANumberAsTheWholeText) {
  const struct {
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"0", 0.0},       {"00", 0.0},          {"0.0", 0.0},       {" 10 ", 10.0},  {"\t-0", 0.0},
      {"1e3", 1000.0},  {".5", 0.5},          {"5.", 5.0},        {"", std::nullopt},
      {"  ", std::nullopt}, {"250abc", std::nullopt}, {"0x", std::nullopt}, {"1 2", std::nullopt},
      {"1e", std::nullopt}, {"abc", std::nullopt},    {".", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wholeNumber(c.text), c.expected) << '"' << c.text << '"';
  }
}

// Ties go to the even side: 10.5 to 10, 11.5 to 12. The value 4503599627370497 is 2^52 + 1, where
// doubles have no fraction left; rounding by adding 0.5 and cutting would turn it into its even
// neighbour, so it must come back untouched.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value;
    double expected;
  } cases[] = {
      {10.5, 10}, {11.5, 12}, {0.5, 0},     {1.5, 2},       {2.5, 2},  {-0.5, -0}, {-1.5, -2},
      {-2.5, -2}, {0.4, 0},   {0.6, 1},     {9999.5, 10000}, {10.49, 10}, {-2.6, -3}, {7, 7},
      {4503599627370497.0, 4503599627370497.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
  }
  // Infinity passes through, so an overflowed reading can be rounded before it is limited.
  EXPECT_TRUE(std::isinf(roundHalfEven(std::numeric_limits<double>::infinity())));
}

// Room for a whole number's plain digits in the texts below: 1e20's fit, 1e300's don't.
constexpr std::size_t kLongestPlain = 40;

TEST(ShortestDecimal, WritesTheShortestTextThatReadsBack) {
  const struct {
    double value;
    const char* separator;
    const char* expected;
  } cases[] = {
      {13, ".", "13"},       {0, ".", "0"},           {-0.0, ".", "0"},      {2.5, ".", "2.5"},
      {2.5, ",", "2,5"},     {0.1, ".", "0.1"},       {-7, ".", "-7"},       {1e20, ".", "100000000000000000000"},
      {123456789, ",", "123456789"}, {1.0 / 3, ".", "0.3333333333333333"},
      // Too long for plain digits: an exponent.
      {1e300, ".", "1e+300"},        {-1.5e300, ",", "-1,5e+300"},
      // No separator to write: digits and an exponent.
      {2.5, "", "25e-1"},            {1.0003, "", "10003e-4"},  {13, "", "13"},  {-0.125, "", "-125e-3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shortestDecimal(c.value, kLongestPlain, c.separator), c.expected) << c.value;
  }
}

// 1e20 takes 21 characters in plain digits, its sign one more.
TEST(ShortestDecimal, PlainDigitsStopAtTheLongestPlainText) {
  EXPECT_EQ(shortestDecimal(1e20, 21), "100000000000000000000");
  EXPECT_EQ(shortestDecimal(-1e20, 21), "-1e+20");
  EXPECT_EQ(shortestDecimal(1e20, 20), "1e+20");
}

TEST(ShortestDecimal, ReadsBackAsTheSameNumberInItsRegionalFormat) {
  const NumberFormat formats[] = {{".", ","}, {",", "."}, {"", ","}, {"", ""}};
  for (const NumberFormat& format : formats) {
    for (double value : {1.0003, 0.0003, 13.0, 2.5, -7.25, 1e300, 123456789.0, 1.0 / 3}) {
      EXPECT_EQ(parseRegionalNumber(shortestDecimal(value, kLongestPlain, format.decimalSeparator), format), value)
          << value << " decimal \"" << format.decimalSeparator << '"';
    }
  }
}

// Grouping separators are dropped wherever they stand between digits, whatever the group size, so
// "12.5" in the German format is 125. At either end or doubled they make the text invalid.
// Overflow gives nullopt here, unlike in leadingNumber.
TEST(ParseRegionalNumber, ReadsTheWholeTextInTheRegionalFormat) {
  const NumberFormat english{".", ","};
  const NumberFormat german{",", "."};
  // Grouping is the single byte \xA0. The test text below is split right after it, because a hex
  // escape would otherwise take in the digits that follow.
  const NumberFormat french{",", "\xA0"};
  const struct {
    const char* text;
    const NumberFormat& format;
    std::optional<double> expected;
  } cases[] = {
      {"12", english, 12.0},           {" 12 ", english, 12.0},      {"1,234", english, 1234.0},
      {"1,234,567.5", english, 1234567.5}, {"12.5", english, 12.5},  {"-3", english, -3.0},
      {"+3", english, 3.0},            {"1e3", english, 1000.0},     {".5", english, 0.5},
      {"1.234,5", german, 1234.5},     {"12,5", german, 12.5},       {"12.5", german, 125.0},
      {"1\xA0" "234,5", french, 1234.5},
      {"", english, std::nullopt},     {"   ", english, std::nullopt}, {"abc", english, std::nullopt},
      {"12abc", english, std::nullopt}, {",12", english, std::nullopt}, {"12,", english, std::nullopt},
      {"1,,2", english, std::nullopt}, {"1e", english, std::nullopt},  {"-", english, std::nullopt},
      {"12,5", english, 125.0},        {"1e400", english, std::nullopt}, {"1 2", english, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseRegionalNumber(c.text, c.format), c.expected)
        << '"' << c.text << "\" decimal \"" << c.format.decimalSeparator << '"';
  }
}

}  // namespace
}  // namespace orvanta
