#pragma once
// How far the watcher has examined the console log. Every complete line is
// handed out once, in the order printed, however the game changes its log: it
// prints where the log's caret is, at the end as a rule, but in the middle where
// the user clicked or over the user's selection, and it begins the whole log
// afresh when it is full.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_bridge.h"
#include "watcher/login_mask.h"

namespace orvanta {

// A complete line, without its CR LF: as examined (a log-in's password masked)
// and as printed. Both stay valid until the next call of the cursor.
struct LogLine {
  std::string_view masked;
  std::string_view raw;
};

class LogCursor {
 public:
  // The complete lines of a read of the log in `window` (0: no console found)
  // that the game printed or printed into since the last read; they count as
  // examined from now on. A console seen for the first time (at start, or a new
  // console window) has only its newest complete line taken: what it printed
  // before the program was watching is history, not news.
  std::vector<LogLine> take(WindowHandle window, std::string_view text);

  // The log as last read, masked ("" while no console is found), and a count
  // that changes whenever that text does, so that whoever shows it need not
  // compare it to know.
  const std::string& text() const;
  std::uint64_t revision() const { return revision_; }

 private:
  std::vector<LogLine> linesBeginningIn(std::size_t from, std::size_t end) const;
  std::vector<LogLine> lineAtCut(std::size_t cut) const;

  MaskedLog log_;
  std::uint64_t revision_ = 0;
  std::optional<WindowHandle> window_;
  bool consoleFound_ = false;  // by the last read
};

}  // namespace orvanta
