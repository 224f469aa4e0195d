#pragma once
// Waiting for another program by polling it, with a generous timeout, since Wine can be slow to start and repaint.

#include <windows.h>

#include <functional>

namespace orvanta::test_support {

constexpr DWORD kPatientMs = 30000;

// Polls until condition() holds; false when it still doesn't after timeoutMs.
bool waitUntil(const std::function<bool()>& condition, DWORD timeoutMs = kPatientMs);

}  // namespace orvanta::test_support
