#include "watcher/win32/win32_clock.h"

#include <windows.h>

namespace orvanta {

// The 64-bit counter: the 32-bit one wraps after about 49 days of uptime.
std::uint64_t Win32Clock::milliseconds() { return GetTickCount64(); }

}  // namespace orvanta
