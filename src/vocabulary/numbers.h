#pragma once
// Reading and writing numbers held as text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "vocabulary/number_format.h"

namespace orvanta {

// The decimal number a text begins with: blanks skipped, then an optional sign,
// digits, an optional "." with further digits and an optional exponent. Only "."
// is a decimal separator, whatever the region. 0 when the text begins with no number.
double leadingNumber(std::string_view text);

// The whole text read as such a number (blanks around it allowed); nullopt when
// anything else is left over or there is no number at all.
std::optional<double> wholeNumber(std::string_view text);

// Nearest whole number, a half going to the even neighbour.
double roundHalfEven(double value);

// Whole numbers are written as plain digits up to this length; longer ones would
// come back cut from the per-victim file, whose reader takes 254 characters.
inline constexpr std::size_t kLongestPlainNumber = 254;

// The shortest decimal text that reads back as value, with decimalSeparator
// between whole and fraction: "13", "2.5", "1e+300". An empty separator gives
// the digits and an exponent instead: "25e-1".
std::string shortestDecimal(double value, std::string_view decimalSeparator = ".");

// A text that is a number as a whole in the regional format (group separators
// allowed in the whole part, blanks around); nullopt otherwise, "" included.
std::optional<double> parseRegionalNumber(std::string_view text, const NumberFormat& format);

}  // namespace orvanta
