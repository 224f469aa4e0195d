#include "watcher/log_cursor.h"

#include <algorithm>
#include <utility>

#include "console/log_lines.h"

namespace orvanta {

std::vector<LogLine> LogCursor::take(WindowHandle window, std::string_view text) {
  if (window_ != window) {
    window_ = window;
    uncertainRemoval_.reset();
    log_.update(text);
    ++revision_;
    const std::optional<std::string_view> newest = newestCompleteLine(log_.text());
    examined_ = newest ? static_cast<std::size_t>(newest->data() - log_.text().data()) : 0;
    return linesFrom(examined_);
  }
  settleUncertainRemoval(text);
  // The same console with a log that is not the last one grown: the game began
  // it afresh, and all of it is news.
  const MaskedLog::Change change = log_.update(text);
  if (change != MaskedLog::Change::None) ++revision_;
  if (change == MaskedLog::Change::Replaced) examined_ = 0;
  return linesFrom(examined_);
}

void LogCursor::removalTried(std::size_t length, RemovalOutcome outcome) {
  switch (outcome) {
    case RemovalOutcome::Removed:
      dropExamined(length);
      break;
    case RemovalOutcome::Unknown:
      uncertainRemoval_ = length;
      break;
    case RemovalOutcome::NotRemoved:
      break;
  }
}

void LogCursor::settleUncertainRemoval(std::string_view text) {
  if (!uncertainRemoval_) return;
  const std::size_t length = *std::exchange(uncertainRemoval_, std::nullopt);
  const std::string_view known = log_.raw();
  // The game only ever adds at the end, so a log that still begins with all of
  // the last read kept its front.
  if (text.starts_with(known)) return;
  if (text.starts_with(known.substr(length))) dropExamined(length);
  // Neither: the game replaced its log meanwhile, which the update finds.
}

void LogCursor::dropExamined(std::size_t length) {
  log_.dropFront(length);
  examined_ -= length;
  ++revision_;
}

std::vector<LogLine> LogCursor::linesFrom(std::size_t start) {
  const std::string_view masked = log_.text();
  const std::string_view raw = log_.raw();
  const std::size_t end = completeLinesEnd(masked);
  std::vector<LogLine> lines;
  while (start < end) {
    const std::size_t lineEnd = masked.find("\r\n", start);
    lines.push_back(LogLine{masked.substr(start, lineEnd - start), raw.substr(start, lineEnd - start)});
    start = lineEnd + 2;
  }
  examined_ = std::max(end, examined_);
  return lines;
}

}  // namespace orvanta
