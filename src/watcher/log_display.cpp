#include "watcher/log_display.h"

namespace orvanta {
namespace {

// Where the part of the log that the log box shows after a cut begins.
std::size_t tailStart(std::string_view log) {
  if (log.size() <= kLogShownMost) return 0;
  const std::size_t cut = log.size() - kLogShownAfterCut;
  const std::size_t lineFeed = log.find('\n', cut);
  return lineFeed == std::string_view::npos || lineFeed + 1 == log.size() ? cut : lineFeed + 1;
}

}  // namespace

void LogDisplay::show(std::uint64_t now, std::string_view log, std::uint64_t logRevision,
                      std::string_view currentLine) {
  const std::string_view line = currentLine.substr(0, kLineShownMost);
  if (logRevision != shownRevision_ && showsAllOf(log)) shownRevision_ = logRevision;
  const bool logShown = logRevision == shownRevision_;
  // Most ticks change nothing: they end here, before asking the window anything.
  if (logShown && line == shownLine_) return;
  if (lastRefresh_ && now - *lastRefresh_ < kDisplayRefreshMs) return;
  if (view_.minimised()) return;
  lastRefresh_ = now;
  if (!logShown) {
    refreshLog(log);
    shownRevision_ = logRevision;
  }
  if (line != shownLine_) {
    shownLine_ = std::string(line);
    view_.showCurrentLine(shownLine_);
  }
}

bool LogDisplay::showsAllOf(std::string_view log) const {
  return shownFrom_ <= log.size() && log.size() - shownFrom_ == shownLog_.size() &&
         log.compare(shownFrom_, shownLog_.size(), shownLog_) == 0;
}

void LogDisplay::refreshLog(std::string_view log) {
  const bool grew = shownFrom_ <= log.size() && log.size() - shownFrom_ > shownLog_.size() &&
                    log.compare(shownFrom_, shownLog_.size(), shownLog_) == 0;
  if (grew && log.size() - shownFrom_ <= kLogShownMost) {
    // Rewriting a large multi-line box is slow; what is new is appended.
    const std::string_view added = log.substr(shownFrom_ + shownLog_.size());
    shownLog_.append(added);
    view_.appendToLog(added);
    return;
  }
  shownFrom_ = tailStart(log);
  shownLog_ = std::string(log.substr(shownFrom_));
  view_.showLog(shownLog_);
}

}  // namespace orvanta
