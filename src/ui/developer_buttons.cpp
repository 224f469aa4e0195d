#include "ui/developer_buttons.h"

#include <algorithm>

#include "console/log_lines.h"

namespace orvanta {

DeveloperCopy copyNewestLine(std::string_view text1) {
  // The log watcher's own split of the log into lines.
  const std::optional<std::string_view> line = newestCompleteLine(text1);
  if (!line) return {std::nullopt, TextSpan{0, text1.size()}};
  const TextSpan copied{static_cast<std::size_t>(line->data() - text1.data()), line->size()};
  const std::size_t afterBreak = completeLinesEnd(text1);
  return {copied, TextSpan{afterBreak, text1.size() - afterBreak}};
}

DeveloperCopy copySpanAfterLineCount(std::string_view text1) {
  const std::size_t carriageReturns = static_cast<std::size_t>(std::count(text1.begin(), text1.end(), '\r'));
  const std::optional<std::string_view> firstLine = completeLineFrom(text1, 0);
  // An empty first line (a break at the very start) counts as none, so the length is the whole text.
  const std::size_t length = firstLine && !firstLine->empty() ? firstLine->size() : text1.size();
  const std::size_t start = std::min(carriageReturns, text1.size());
  const TextSpan span{start, std::min(length, text1.size() - start)};
  return {span, span};
}

}  // namespace orvanta
