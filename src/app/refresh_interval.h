#pragma once
// The polling interval that the text of the refresh box stands for.

#include <optional>
#include <string_view>

namespace orvanta {

// The whole text read as a number, rounded to the nearest whole number (a half
// going to the even neighbour), when that is a millisecond count the timer
// accepts (1 to 9999); nullopt for anything else, half-typed text included.
std::optional<unsigned> refreshIntervalOf(std::string_view text);

}  // namespace orvanta
