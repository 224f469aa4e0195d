#include "watcher/log_cursor.h"

#include <algorithm>
#include <utility>

#include "console/log_change.h"
#include "console/log_lines.h"

namespace orvanta {
namespace {

template <typename Records>
auto findLog(Records& records, WindowHandle window) {
  return std::find_if(records.begin(), records.end(), [&](const auto& record) { return record.log == window; });
}

}  // namespace

std::vector<LogLine> LogCursor::take(WindowHandle window, std::string_view text) {
  if (current_ != window) {
    current_ = window;
    ++revision_;
  }
  // Nothing was read: the record waits for the console to be seen again.
  if (window == 0) return {};
  bool isHistory = false;
  Record& record = recordOf(window, text, isHistory);
  if (isHistory) return {};
  LogChange change = changeBetween(record.text.raw(), text, record.caret);
  if (change.keptFront == text.size() && text.size() == record.text.raw().size()) return {};
  record.text.update(text, change.keptFront);
  ++revision_;
  std::vector<Stretch> prints = std::move(change.incoming);
  // The game prints at its caret, and a print leaves the caret at its end: a
  // line it left unfinished goes on with the print put in where that line
  // stopped, whichever other prints came in before it in the log.
  if (!record.unfinished.empty()) {
    const auto goesOn =
        std::find_if(prints.begin(), prints.end(), [&](const Stretch& print) { return print.at == record.caret; });
    if (goesOn != prints.end()) std::rotate(prints.begin(), goesOn, goesOn + 1);
  }
  std::vector<LogLine> lines;
  for (const Stretch& print : prints) cutLines(record, text.substr(print.begin, print.end - print.begin), lines);
  if (!prints.empty()) {
    record.caret = prints.back().end;
  } else if (record.caret != std::string_view::npos && record.caret > change.keptFront) {
    record.caret = std::string_view::npos;  // lost track of it
  }
  return lines;
}

const std::string& LogCursor::text() const {
  static const std::string nothing;
  const auto record = findLog(records_, current_);
  return current_ == 0 || record == records_.end() ? nothing : record->text.text();
}

LogCursor::Record& LogCursor::recordOf(WindowHandle window, std::string_view text, bool& isHistory) {
  if (const auto known = findLog(records_, window); known != records_.end()) {
    known->lastRead = ++reads_;
    return *known;
  }
  if (records_.size() == kConsolesRemembered) {
    records_.erase(std::min_element(records_.begin(), records_.end(),
                                    [](const Record& a, const Record& b) { return a.lastRead < b.lastRead; }));
  }
  Record& record = records_.emplace_back();
  record.log = window;
  record.lastRead = ++reads_;
  const auto before = std::find(history_.begin(), history_.end(), window);
  isHistory = before != history_.end();
  if (isHistory) {
    history_.erase(before);
    record.text.update(text, 0);
    // A line the game has begun is completed by its next print.
    record.unfinished = std::string(text.substr(completeLinesEnd(text)));
    record.caret = text.size();
    ++revision_;
  }
  return record;
}

void LogCursor::cutLines(Record& record, std::string_view printed, std::vector<LogLine>& lines) {
  std::string& stream = record.unfinished;
  // Only the new text and the character before it can hold a line break not yet found.
  std::size_t searchFrom = stream.empty() ? 0 : stream.size() - 1;
  stream.append(printed);
  std::size_t lineStart = 0;
  for (std::size_t lineBreak; (lineBreak = stream.find(kLineBreak, searchFrom)) != std::string::npos;) {
    LogLine& line = lines.emplace_back();
    line.raw = stream.substr(lineStart, lineBreak - lineStart);
    line.masked = line.raw;
    maskLoginArguments(line.masked);
    lineStart = searchFrom = lineBreak + kLineBreak.size();
  }
  stream.erase(0, lineStart);
}

}  // namespace orvanta
