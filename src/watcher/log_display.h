#pragma once
// The log box and the current-line box show the console log and the current
// line to the person at the window. Every change of such a box costs a redraw of its scroll bar, which
// under Wine is dear, so they are brought up to date at a human pace rather than
// on every tick, never while the window is minimised, and hold only as much of
// a huge log as a box can wrap in a moment.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "watcher/log_view.h"

namespace orvanta {

// At most four refreshes a second; a change after a quiet spell shows at once.
inline constexpr std::uint64_t kDisplayRefreshMs = 250;
// The log box grows by appends up to this many characters, then holds only the end of
// the log, from a line's start within the last kLogShownAfterCut characters.
inline constexpr std::size_t kLogShownMost = 32768;
inline constexpr std::size_t kLogShownAfterCut = 16384;
// The current-line box shows at most the start of a longer line.
inline constexpr std::size_t kLineShownMost = 4096;

class LogDisplay {
 public:
  explicit LogDisplay(LogView& view) : view_(view) {}

  // The log and the current line as they stand at now. logRevision changes
  // whenever the log's text does, so an unchanged log costs no comparison.
  void show(std::uint64_t now, std::string_view log, std::uint64_t logRevision, std::string_view currentLine);

 private:
  bool showsAllOf(std::string_view log) const;
  void refreshLog(std::string_view log);

  LogView& view_;
  std::string shownLog_;       // what the log box holds
  std::size_t shownFrom_ = 0;  // where in the log that begins
  std::uint64_t shownRevision_ = 0;  // the log's revision that the log box shows
  std::string shownLine_;      // what the current-line box holds
  std::optional<std::uint64_t> lastRefresh_;
};

}  // namespace orvanta
