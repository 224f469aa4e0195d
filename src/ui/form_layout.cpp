#include "ui/form_layout.h"

namespace orvanta {

const ControlSpec* findControl(const FormSpec& form, int id) {
  for (const ControlSpec& control : form.controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

TwipsRect clientTwips(const FormSpec& form, const ControlSpec& control) {
  TwipsRect rect = control.twips;
  if (control.containerId != 0) {
    if (const ControlSpec* container = findControl(form, control.containerId)) {
      const TwipsRect outer = clientTwips(form, *container);
      rect.left += outer.left;
      rect.top += outer.top;
    }
  }
  return rect;
}

}  // namespace orvanta
