#include "ui/win32/options_window.h"

#include "ui/options_window_form.h"
#include "ui/win32/control_text.h"

namespace orvanta {
namespace {

int idOf(OptionsBox box) { return box == OptionsBox::SaberTemplate ? textId(1) : textId(2); }

}  // namespace

OptionsWindow::OptionsWindow(HINSTANCE instance, WindowText& main)
    : FormWindow(instance, optionsWindowForm()), main_(main) {}

void OptionsWindow::show() {
  if (!hwnd()) {
    if (!create()) return;
    loadOptions(main_, *this);
    ShowWindow(hwnd(), SW_SHOW);
    focusControl(form().firstFocusId);
  } else {
    ShowWindow(hwnd(), IsIconic(hwnd()) ? SW_RESTORE : SW_SHOW);
  }
  SetForegroundWindow(hwnd());
}

std::string OptionsWindow::text(OptionsBox box) const { return controlText(control(idOf(box))); }

void OptionsWindow::setText(OptionsBox box, std::string_view text) {
  HWND target = control(idOf(box));
  if (target) {
    writeControl(target, [&] { replaceControlText(target, text); });
  }
  optionsBoxChanged(box, *this, main_);
}

void OptionsWindow::onCommand(int id, int code, HWND) {
  // Every change of a box, keystroke, deletion, paste or cut, goes to its label at once.
  if (code != EN_CHANGE) return;
  if (id == textId(1)) optionsBoxChanged(OptionsBox::SaberTemplate, *this, main_);
  if (id == textId(2)) optionsBoxChanged(OptionsBox::KickTemplate, *this, main_);
}

}  // namespace orvanta
