#include "ui/developer_buttons.h"

#include <algorithm>

#include "console/log_lines.h"

namespace orvanta {

DeveloperCopy copyNewestLine(std::string_view text1) {
  // The same split the log watcher runs, so the button shows what a tick would.
  const std::optional<std::string_view> line = newestCompleteLine(text1);
  if (!line) return {std::nullopt, TextSpan{0, text1.size()}};
  const TextSpan copied{static_cast<std::size_t>(line->data() - text1.data()), line->size()};
  const std::size_t afterBreak = copied.start + copied.length + kLineBreak.size();
  return {copied, TextSpan{afterBreak, text1.size() - afterBreak}};
}

DeveloperCopy copySpanAfterLineCount(std::string_view text1) {
  const std::size_t carriageReturns = static_cast<std::size_t>(std::count(text1.begin(), text1.end(), '\r'));
  const std::size_t firstBreak = text1.find(kLineBreak);
  // A break at the very start does not end a first line, so the length is the whole text.
  const std::size_t length = firstBreak != std::string_view::npos && firstBreak >= 1 ? firstBreak : text1.size();
  const std::size_t start = std::min(carriageReturns, text1.size());
  const TextSpan span{start, std::min(length, text1.size() - start)};
  return {span, span};
}

}  // namespace orvanta
