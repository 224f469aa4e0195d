/*
 * Ties the dialog's boxes to the settings: a change, whether typed or written by code, ends in one
 * optionsBoxChanged call. The boxes are loaded only when show() has created the window, so showing
 * an open dialog again leaves them alone.
 */
#include "ui/win32/options_window.h"

#include "ui/win32/control_text.h"

namespace orvanta {

OptionsWindow::OptionsWindow(HINSTANCE instance, Settings& settings)
    : FormWindow(instance, optionsWindowForm()), settings_(settings) {}

void OptionsWindow::show() {
  if (!hwnd()) {
    if (!create()) return;
    loadOptions(settings_, *this);
    ShowWindow(hwnd(), SW_SHOW);
    focusControl(form().firstFocusId);
  } else {
    ShowWindow(hwnd(), IsIconic(hwnd()) ? SW_RESTORE : SW_SHOW);
  }
  SetForegroundWindow(hwnd());
}

std::string OptionsWindow::text(OptionsBox box) const { return controlText(control(controlIdOf(box))); }

void OptionsWindow::setText(OptionsBox box, std::string_view text) {
  HWND target = control(controlIdOf(box));
  if (target) {
    writeControl(target, [&] { replaceControlText(target, text); });
  }
  // writeControl keeps this write's EN_CHANGE from onCommand, so the change is passed on here.
  optionsBoxChanged(box, *this, settings_);
}

void OptionsWindow::onCommand(int id, int code, HWND) {
  // Every change of a box, keystroke, deletion, paste or cut, goes to its template at once.
  if (code != EN_CHANGE) return;
  if (const auto box = optionsBoxOfControl(id)) optionsBoxChanged(*box, *this, settings_);
}

}  // namespace orvanta
