#include "watcher/win32/local_clock.h"

#include <windows.h>

#include <cstdint>

namespace orvanta {

namespace {

std::int64_t ticksOf(const SYSTEMTIME& time) {
  FILETIME file = {};
  if (SystemTimeToFileTime(&time, &file) == FALSE) return 0;
  return (static_cast<std::int64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime;
}

}  // namespace

LocalTime Win32LocalClock::now() {
  // The local time converted from one reading of UTC, so that the offset is the one this very time has, also
  // in the hour that daylight saving time begins or ends.
  SYSTEMTIME utc = {};
  GetSystemTime(&utc);
  SYSTEMTIME local = utc;
  if (SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) == FALSE) local = utc;
  constexpr std::int64_t kTicksPerMinute = 600000000;  // of 100 ns
  const std::int64_t offset = (ticksOf(local) - ticksOf(utc)) / kTicksPerMinute;
  return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond,
          static_cast<int>(offset)};
}

}  // namespace orvanta
