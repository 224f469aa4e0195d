#pragma once
// Cutting console text into lines at CR LF.

#include <optional>
#include <string_view>

namespace orvanta {

// The newest line that a CR LF ends (the text between the last two pairs, or from
// the start to the only one); nullopt when the
// text holds no CR LF. The view points into text.
std::optional<std::string_view> newestCompleteLine(std::string_view text);

// Where the text after the final CR LF begins; 0 when the text holds no CR LF.
std::size_t completeLinesEnd(std::string_view text);

}  // namespace orvanta
