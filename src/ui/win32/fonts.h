#pragma once
// The fonts of a window's controls at the window's DPI.

#include <windows.h>

#include <array>

#include "ui/control_fonts.h"

namespace orvanta {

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
