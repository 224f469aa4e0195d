#pragma once
// The user's regional number format, as far as reading and writing the kill total needs it.

#include <string>

namespace orvanta {

struct NumberFormat {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
};

}  // namespace orvanta
