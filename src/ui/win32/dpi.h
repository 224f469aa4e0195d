#pragma once
// What a window measures in its own dots per inch: the DPI itself, the outer size
// that gives its client area an exact size, system metrics such as icon sizes, and
// the fonts of its controls. The per-monitor functions are looked up at run time, so
// the program still starts on Windows versions that lack them (it then uses the
// system DPI).

#include <windows.h>

#include <array>

#include "ui/form_layout.h"

namespace orvanta {

unsigned systemDpi();
unsigned windowDpi(HWND window);
int systemMetricForDpi(int index, unsigned dpi);
// The outer size of a window whose client area is clientWidth x clientHeight pixels.
SIZE windowSizeForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, unsigned dpi);

// The fonts of a window's controls at the window's DPI.
class FontSet {
 public:
  FontSet() = default;
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Creates every font afresh for dpi; the previous ones are deleted, so controls
  // must be given the new ones before they paint again.
  void rebuild(unsigned dpi);
  HFONT font(ControlFont which) const;

 private:
  void release();

  std::array<HFONT, 4> fonts_{};
};

}  // namespace orvanta
