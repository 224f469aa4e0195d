/*
 * A stateless switch turns each control's font choice into a face, size and weight.
 */
#include "ui/control_fonts.h"

namespace orvanta {

FontSpec fontSpec(ControlFont font) {
  switch (font) {
    case ControlFont::Arial975Bold:
      return {"Arial", 975, true};
    case ControlFont::Arial825Bold:
      return {"Arial", 825, true};
    case ControlFont::MsSansSerif825Bold:
      return {"MS Sans Serif", 825, true};
    case ControlFont::Default:
      break;
  }
  // Placed after the switch so that a value matching no case also gets the default font.
  return kDefaultFont;
}

}  // namespace orvanta
