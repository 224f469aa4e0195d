/*
 * The condition is tried before the clock is checked, so even a timeout of 0 tests it once.
 */
#include "test_support/waiting.h"

namespace orvanta::test_support {

bool waitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    if (condition()) return true;
    if (GetTickCount64() >= deadline) return false;
    Sleep(25);
  }
}

}  // namespace orvanta::test_support
