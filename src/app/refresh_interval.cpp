/*
 * Parses the text, rounds it, then checks the range.
 */
#include "app/refresh_interval.h"

#include "vocabulary/numbers.h"
#include "vocabulary/settings_keys.h"

namespace orvanta {

std::optional<unsigned> refreshIntervalOf(std::string_view text) {
  const std::optional<double> number = wholeNumber(text);
  if (!number) return std::nullopt;
  const double interval = roundHalfEven(*number);
  // Tested after rounding and before the cast: 0.5 becomes 0 and is refused.
  if (!(interval >= kMinRefresh && interval <= kMaxRefresh)) return std::nullopt;
  return static_cast<unsigned>(interval);
}

}  // namespace orvanta
