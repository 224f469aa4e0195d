/*
 * Tracks when the last command went out and whether its Enter is still unanswered, which blocks
 * typing.
 */
#include "console/command_pacer.h"

namespace orvanta {

void CommandPacer::sent(bool reachedConsole) {
  lastCommandAt_ = clock_.milliseconds();
  enterUnanswered_ = !reachedConsole;
}

void CommandPacer::consoleAnswered() {
  // Without this, each answered log read would restart the spacing.
  if (!enterUnanswered_) return;
  enterUnanswered_ = false;
  lastCommandAt_ = clock_.milliseconds();
}

void CommandPacer::seen() { lastCommandAt_ = clock_.milliseconds(); }

bool CommandPacer::mayTypeAt(std::uint64_t now) const {
  if (enterUnanswered_) return false;
  // After a command at 5,000 ms, 6,149 is refused and 6,150 allowed.
  return !lastCommandAt_ || now >= *lastCommandAt_ + kCommandSpacingMs;
}

std::optional<std::uint64_t> CommandPacer::lastCommandAt() const {
  if (enterUnanswered_) return std::nullopt;
  return lastCommandAt_;
}

}  // namespace orvanta
