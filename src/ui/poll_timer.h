#pragma once
// The poll timer: its ticks drive the log watcher.

namespace orvanta {

class PollTimer {
 public:
  virtual ~PollTimer() = default;
  // Starts the ticks, every `milliseconds` (an interval the settings accept). No tick
  // comes before, so that none can be handled before the start-up sequence is done.
  virtual void enable(unsigned milliseconds) = 0;
  // A new interval for the running timer; none at all while it is not yet running.
  virtual void setInterval(unsigned milliseconds) = 0;
};

}  // namespace orvanta
