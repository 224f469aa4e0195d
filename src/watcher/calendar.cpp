#include "watcher/calendar.h"

namespace orvanta {
namespace {

constexpr std::int64_t kDaysPerEra = 146097;  // 400 years, after which the calendar repeats
constexpr std::int64_t kDaysFromEraStartTo1970 = 719468;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Rounded down, for a positive divisor.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int daysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Both ways, eras and years are counted from 1 March, so that the leap day ends a year.
std::int64_t dayNumber(const LocalDate& date) {
  const std::int64_t year = date.month <= 2 ? date.year - 1 : date.year;
  const std::int64_t era = floorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kDaysPerEra + dayOfEra - kDaysFromEraStartTo1970;
}

LocalDate dateOfDayNumber(std::int64_t days) {
  const std::int64_t fromEraStart = days + kDaysFromEraStartTo1970;
  const std::int64_t era = floorDiv(fromEraStart, kDaysPerEra);
  const std::int64_t dayOfEra = fromEraStart - era * kDaysPerEra;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

LocalDate dateOf(const LocalTime& time) { return {time.year, time.month, time.day}; }

std::int64_t utcSeconds(const LocalTime& time) {
  const std::int64_t minutes =
      (dayNumber(dateOf(time)) * 24 + time.hour) * 60 + time.minute - time.utcOffsetMinutes;
  return minutes * 60 + time.second;
}

}  // namespace orvanta
