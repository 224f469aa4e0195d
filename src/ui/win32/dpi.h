#pragma once
// Dots per inch of a window, and window sizes for a client area at that DPI. The
// per-monitor functions are looked up at run time, so the program still starts on
// Windows versions that lack them (it then uses the system DPI).

#include <windows.h>

namespace orvanta {

unsigned systemDpi();
unsigned windowDpi(HWND window);
int systemMetricForDpi(int index, unsigned dpi);
// The outer size of a window whose client area is clientWidth x clientHeight pixels.
SIZE windowSizeForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, unsigned dpi);

}  // namespace orvanta
