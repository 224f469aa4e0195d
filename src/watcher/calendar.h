#pragma once
// Counting days and seconds across the Gregorian calendar, as far back and ahead as a journal's dates go.

#include <cstdint>

#include "watcher/local_clock.h"

namespace orvanta {

// 28 to 31; 0 for a month that is not 1 to 12.
int daysInMonth(int year, int month);

// The days from 1970-01-01 to the date, negative before it.
std::int64_t dayNumber(const LocalDate& date);
// The date that many days from 1970-01-01.
LocalDate dateOfDayNumber(std::int64_t days);

LocalDate dateOf(const LocalTime& time);
// The seconds from 1970-01-01 00:00 UTC to the moment, so that times with different offsets compare right.
std::int64_t utcSeconds(const LocalTime& time);

}  // namespace orvanta
