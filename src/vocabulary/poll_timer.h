#pragma once
// The poll timer: its ticks drive the log watcher.

namespace orvanta {

class PollTimer {
 public:
  virtual ~PollTimer() = default;
  // Whole milliseconds, 1 to 9999.
  virtual void setInterval(unsigned milliseconds) = 0;
  virtual void enable() = 0;
};

}  // namespace orvanta
