#pragma once
// The console log's lines, each ended by CR LF, and what changed between two reads of it.

#include <concepts>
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

// Hands each complete line that begins in [from, end) to take, in order, without
// its CR LF; `from` is where a line begins. A line that no CR LF ends yet is left
// out: it is handed out once it is complete. The views point into text.
template <std::invocable<std::string_view> Take>
void forEachCompleteLine(std::string_view text, std::size_t from, std::size_t end, Take take) {
  for (std::size_t start = from; start < end;) {
    const std::optional<std::string_view> line = completeLineFrom(text, start);
    if (!line) return;
    take(*line);
    start += line->size() + kLineBreak.size();
  }
}

// The newest line that a CR LF ends (the text between the last two pairs, or from
// the start to the only one); nullopt when the text holds no CR LF. The view
// points into text.
std::optional<std::string_view> newestCompleteLine(std::string_view text);

// Where the text after the final CR LF begins; 0 when the text holds no CR LF.
std::size_t completeLinesEnd(std::string_view text);

// Where the line that holds position `at` begins: just after the last CR LF that
// ends at or before it, or 0.
std::size_t lineStartAt(std::string_view text, std::size_t at);

// What changed between two reads of the log: `after` holds new text in
// [front, end); before front and from end on it is the text `before` held at its
// start and at its end. Found as the longest common start, then the longest
// common end of what is left, so nothing known is ever taken for new; front ==
// end when nothing was added.
struct LogChange {
  std::size_t front = 0;
  std::size_t end = 0;
  bool operator==(const LogChange&) const = default;
};
LogChange changeBetween(std::string_view before, std::string_view after);

}  // namespace orvanta
