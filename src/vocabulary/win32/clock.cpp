#include "vocabulary/win32/clock.h"

#include <windows.h>

namespace orvanta {

// The performance counter rather than the tick count: the tick count moves in
// steps of about 16 ms on Windows, too coarse to keep replies a second apart
// without coming early.
std::uint64_t Win32Clock::milliseconds() {
  static const LONGLONG frequency = [] {
    LARGE_INTEGER perSecond{};
    QueryPerformanceFrequency(&perSecond);
    return perSecond.QuadPart;
  }();
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  // Whole seconds and the rest apart, so the product never overflows.
  const LONGLONG seconds = now.QuadPart / frequency;
  const LONGLONG rest = now.QuadPart % frequency;
  return static_cast<std::uint64_t>(seconds) * 1000 + static_cast<std::uint64_t>(rest * 1000 / frequency);
}

}  // namespace orvanta
