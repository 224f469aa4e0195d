#pragma once
// Delays and durations as the stand-in reads them from scripts, commands and options.

#include <optional>
#include <string_view>

namespace orvanta::standin {

// A plain decimal count of milliseconds: digits only, at most nine of them
// (a little over eleven days), so it fits every timer and Sleep.
inline std::optional<unsigned> parseMilliseconds(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

}  // namespace orvanta::standin
