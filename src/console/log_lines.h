#pragma once
// The console log's lines, each ended by CR LF.

#include <cstddef>
#include <optional>
#include <string_view>

namespace orvanta {

// What ends each line of the console's log. A line is complete once its CR LF is
// there; a lone CR or LF is text of the line.
inline constexpr std::string_view kLineBreak = "\r\n";

// The complete line that runs from `start` to the next CR LF, without it (from
// the middle of a line, the rest of that line); nullopt while no CR LF follows.
// The view points into text.
std::optional<std::string_view> completeLineFrom(std::string_view text, std::size_t start);

// The newest line that a CR LF ends (the text between the last two pairs, or from
// the start to the only one); nullopt when the text holds no CR LF. The view
// points into text.
std::optional<std::string_view> newestCompleteLine(std::string_view text);

// Where the text after the final CR LF begins; 0 when the text holds no CR LF.
std::size_t completeLinesEnd(std::string_view text);

// Where the line that holds position `at` begins: just after the last CR LF that
// ends at or before it, or 0.
std::size_t lineStartAt(std::string_view text, std::size_t at);

}  // namespace orvanta
