#pragma once
// Time and the window's message loop under the test's control.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "watcher/event_loop.h"

namespace orvanta::testing {

// Reads `now`; every reading first moves it on by `step` (0: time stands still).
class FakeClock : public Clock {
 public:
  std::uint64_t milliseconds() override {
    now += step;
    ++readings;
    return now;
  }

  std::uint64_t now = 0;
  std::uint64_t step = 0;
  int readings = 0;
};

// waitForEvent lets the waited time pass on the clock, as a sleep that no event
// cut short would; the hooks stand for events handled meanwhile.
class FakeEventPump : public EventPump {
 public:
  explicit FakeEventPump(FakeClock& clock) : clock_(clock) {}

  void processPending() override {
    ++pendingCalls;
    if (onPending) onPending();
  }
  void waitForEvent(std::uint64_t timeoutMilliseconds) override {
    waits.push_back(timeoutMilliseconds);
    clock_.now += timeoutMilliseconds;
    if (onWait) onWait();
  }

  int pendingCalls = 0;
  std::vector<std::uint64_t> waits;
  std::function<void()> onPending;
  std::function<void()> onWait;

 private:
  FakeClock& clock_;
};

class FakeTimeOfDay : public TimeOfDay {
 public:
  std::string now() override { return text; }
  std::string text = "12:00:00";
};

}  // namespace orvanta::testing
