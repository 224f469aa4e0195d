#pragma once
// Cutting console text into lines at CR LF.

#include <optional>
#include <string_view>
#include <vector>

namespace orvanta {

// The pieces between CR LF pairs: k pairs give k + 1 pieces, the last one being
// whatever follows the final pair (empty when the text ends with CR LF). A text
// that begins with CR LF has an empty first piece. No length limit.
std::vector<std::string_view> splitAtLineBreaks(std::string_view text);

// The second-to-last piece, the newest line that a CR LF ends; nullopt when the
// text holds no CR LF. The view points into text.
std::optional<std::string_view> newestCompleteLine(std::string_view text);

// Where the text after the final CR LF begins; 0 when the text holds no CR LF.
std::size_t completeLinesEnd(std::string_view text);

}  // namespace orvanta
