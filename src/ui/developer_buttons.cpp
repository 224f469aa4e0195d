#include "ui/developer_buttons.h"

#include <algorithm>

#include "console/log_lines.h"

namespace orvanta {

DeveloperCopy copyNewestLine(std::string_view log) {
  // The log watcher's own split of the log into lines.
  const std::optional<std::string_view> line = newestCompleteLine(log);
  if (!line) return {std::nullopt, TextSpan{0, log.size()}};
  const TextSpan copied{static_cast<std::size_t>(line->data() - log.data()), line->size()};
  const std::size_t afterBreak = completeLinesEnd(log);
  return {copied, TextSpan{afterBreak, log.size() - afterBreak}};
}

DeveloperCopy copySpanAfterLineCount(std::string_view log) {
  const std::size_t carriageReturns = static_cast<std::size_t>(std::count(log.begin(), log.end(), '\r'));
  const std::optional<std::string_view> firstLine = completeLineFrom(log, 0);
  // An empty first line (a break at the very start) counts as none, so the length is the whole text.
  const std::size_t length = firstLine && !firstLine->empty() ? firstLine->size() : log.size();
  const std::size_t start = std::min(carriageReturns, log.size());
  const TextSpan span{start, std::min(length, log.size() - start)};
  return {span, span};
}

}  // namespace orvanta
