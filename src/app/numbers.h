#pragma once
// Reading and writing numbers held as text.

#include <optional>
#include <string>
#include <string_view>

#include "app/number_format.h"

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

// The shortest decimal text that reads back as value: "13", "2.5".
std::string shortestDecimal(double value, std::string_view decimalSeparator = ".");

// A text that is a number as a whole in the regional format (group separators
// allowed in the whole part, blanks around); nullopt otherwise, "" included.
std::optional<double> parseRegionalNumber(std::string_view text, const NumberFormat& format);

}  // namespace orvanta
