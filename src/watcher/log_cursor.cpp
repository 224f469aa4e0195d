#include "watcher/log_cursor.h"

#include "console/log_lines.h"

namespace orvanta {

std::vector<LogLine> LogCursor::take(WindowHandle window, std::string_view text) {
  if (consoleFound_ != (window != 0)) {
    consoleFound_ = window != 0;
    ++revision_;
  }
  // Nothing was read: the record waits for the console to be seen again.
  if (window == 0) return {};
  if (window_ != window) {
    window_ = window;
    log_.update(text, 0);
    ++revision_;
    const std::optional<std::string_view> newest = newestCompleteLine(log_.text());
    if (!newest) return {};
    const std::size_t start = static_cast<std::size_t>(newest->data() - log_.text().data());
    return linesBeginningIn(start, start + 1);
  }
  const std::size_t knownLength = log_.raw().size();
  const LogChange change = changeBetween(log_.raw(), text);
  if (change.front == change.end && text.size() == knownLength) return {};
  log_.update(text, change.front);
  ++revision_;
  if (change.front < change.end) return linesBeginningIn(lineStartAt(log_.text(), change.front), change.end);
  // Nothing new found, so the log is shorter (the same length would be the same
  // text): the game never takes text away without printing (it begins its log
  // afresh, or prints over a selection), so what it printed matched the known
  // text at the cut. Emptied, it printed nothing yet.
  if (text.empty()) return {};
  return lineAtCut(change.front);
}

const std::string& LogCursor::text() const {
  static const std::string nothing;
  return consoleFound_ ? log_.text() : nothing;
}

std::vector<LogLine> LogCursor::linesBeginningIn(std::size_t from, std::size_t end) const {
  const std::string_view masked = log_.text();
  const std::string_view raw = log_.raw();
  std::vector<LogLine> lines;
  // Masking keeps every position, so a line's place in the masked text is its place in the raw one.
  forEachCompleteLine(masked, from, end, [&](std::string_view line) {
    const std::size_t start = static_cast<std::size_t>(line.data() - masked.data());
    lines.push_back(LogLine{line, raw.substr(start, line.size())});
  });
  return lines;
}

std::vector<LogLine> LogCursor::lineAtCut(std::size_t cut) const {
  const std::string_view masked = log_.text();
  std::size_t start = lineStartAt(masked, cut);
  // At the end of the log the cut has no line of its own: the one it ends is taken.
  if (start == cut && !completeLineFrom(masked, cut)) {
    if (const std::optional<std::string_view> ended = newestCompleteLine(masked.substr(0, cut))) {
      start = static_cast<std::size_t>(ended->data() - masked.data());
    }
  }
  return linesBeginningIn(start, start + 1);
}

}  // namespace orvanta
