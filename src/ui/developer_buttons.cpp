#include "ui/developer_buttons.h"

#include <algorithm>

#include "console/log_lines.h"

namespace orvanta {

std::optional<TextSpan> lastCompleteLineSpan(std::string_view text) {
  // The same split the log watcher runs, so the button shows what a tick would.
  std::optional<std::string_view> line = newestCompleteLine(text);
  if (!line) return std::nullopt;
  return TextSpan{static_cast<std::size_t>(line->data() - text.data()), line->size()};
}

TextSpan spanAfterLineCount(std::string_view text) {
  const std::size_t carriageReturns = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
  const std::size_t firstBreak = text.find("\r\n");
  // A break at the very start does not end a first line, so the length is the whole text.
  const std::size_t length = firstBreak != std::string_view::npos && firstBreak >= 1 ? firstBreak : text.size();
  const std::size_t start = std::min(carriageReturns, text.size());
  return TextSpan{start, std::min(length, text.size() - start)};
}

}  // namespace orvanta
