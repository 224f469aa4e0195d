#pragma once
// The date and time of day where the user is, with their offset from UTC.

#include <compare>

namespace orvanta {

struct LocalTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int utcOffsetMinutes = 0;  // east of UTC: +60 in Paris in winter, -210 in St. John's
};

struct LocalDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
  auto operator<=>(const LocalDate&) const = default;
};

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual LocalTime now() = 0;
};

}  // namespace orvanta
