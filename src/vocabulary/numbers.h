#pragma once
// Numbers held as text: reading and writing them, the blanks around them and the
// user's separators inside them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

// The blanks that separate the words of a command line and may surround a number.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The user's regional number format, as far as reading and writing the kill total needs it.
struct NumberFormat {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
};

// The decimal number a text begins with: blanks skipped, then an optional sign,
// digits, an optional "." with further digits and an optional exponent. Only "."
// is a decimal separator, whatever the region. 0 when the text begins with no number.
double leadingNumber(std::string_view text);

// The whole text read as such a number (blanks around it allowed); nullopt when
// anything else is left over or there is no number at all.
std::optional<double> wholeNumber(std::string_view text);

// Nearest whole number, a half going to the even neighbour.
double roundHalfEven(double value);

// The shortest decimal text that reads back as value, with decimalSeparator
// between whole and fraction: "13", "2.5", "1e-300". An empty separator gives
// the digits and an exponent instead: "25e-1". A whole number is written in plain
// digits as long as that text, sign included, is at most longestPlain characters,
// and with an exponent beyond: "1e+300".
std::string shortestDecimal(double value, std::size_t longestPlain, std::string_view decimalSeparator = ".");

// A text that is a number as a whole in the regional format (group separators
// allowed in the whole part, blanks around); nullopt otherwise, "" included.
std::optional<double> parseRegionalNumber(std::string_view text, const NumberFormat& format);

}  // namespace orvanta
