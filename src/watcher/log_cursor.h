#pragma once
// How far the watcher has examined the console log. Every complete line is
// handed out once, in the order printed, and the record stays right when the
// program removes what it examined, when the game replaces its whole log, and
// when a read or a removal does not get an answer.

#include <cstddef>
#include <cstdint>
#include <optional>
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
  // The complete lines of a read of the log in `window` that were not examined before; they count
  // as examined from now on. A console seen for the first time (at start, or a
  // new console window) has only its newest complete line taken: what it printed
  // before the program was watching is history, not news.
  std::vector<LogLine> take(WindowHandle window, std::string_view text);

  // The log as last read, masked, and a count that changes whenever that text
  // does, so that whoever shows it need not compare it to know.
  const std::string& text() const { return log_.text(); }
  std::uint64_t revision() const { return revision_; }
  // How much of the front of the log has been examined, up to a line's end.
  std::size_t examined() const { return examined_; }
  // Whether a removal's outcome is still to be told by the next read.
  bool awaitsRemovalOutcome() const { return uncertainRemoval_.has_value(); }
  // The program tried to remove the first `length` characters of the log.
  void removalTried(std::size_t length, RemovalOutcome outcome);

 private:
  void settleUncertainRemoval(std::string_view text);
  void dropExamined(std::size_t length);
  std::vector<LogLine> linesFrom(std::size_t start);

  MaskedLog log_;
  std::size_t examined_ = 0;
  std::uint64_t revision_ = 0;
  std::optional<WindowHandle> window_;
  std::optional<std::size_t> uncertainRemoval_;
};

}  // namespace orvanta
