#pragma once
// Time under the test's control.

#include <cstdint>
#include <string>

#include "vocabulary/clock.h"
#include "watcher/local_clock.h"
#include "watcher/time_of_day.h"

namespace orvanta::testing {

// Reads `now`; every reading first moves it on by `step` (0: time stands still).
class FakeClock : public Clock {
 public:
  std::uint64_t milliseconds() override {
    now += step;
    return now;
  }

  std::uint64_t now = 0;
  std::uint64_t step = 0;
};

class FakeTimeOfDay : public TimeOfDay {
 public:
  std::string now() override { return text; }
  std::string text = "12:00:00";
};

class FakeLocalClock : public LocalClock {
 public:
  LocalTime now() override { return time; }
  LocalTime time{2027, 1, 2, 18, 4, 5, 60};
};

}  // namespace orvanta::testing
