#pragma once
// What the watcher needs of time and of the window's message loop.

#include <cstdint>
#include <string>

namespace orvanta {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; 64-bit, so it never wraps.
  virtual std::uint64_t milliseconds() = 0;
};

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Handles every window event already pending, then returns.
  virtual void processPending() = 0;
  // Blocks until a window event arrives or the timeout passes, without spinning.
  virtual void waitForEvent(std::uint64_t timeoutMilliseconds) = 0;
};

class TimeOfDay {
 public:
  virtual ~TimeOfDay() = default;
  // The current time (no date) in the user's regional time format.
  virtual std::string now() = 0;
};

}  // namespace orvanta
