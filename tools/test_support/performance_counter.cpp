/*
 * Reads the tick rate once, on the first call, and divides counter readings by it.
 */
#include "test_support/performance_counter.h"

#include <windows.h>

namespace orvanta::test_support {

double counterMs() {
  static const double ticksPerMs = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    // At 10,000,000 ticks a second this is 10,000.0, so 25,000 ticks give 2.5 ms.
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerMs;
}

}  // namespace orvanta::test_support
