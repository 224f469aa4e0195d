#include "ui/win32/dialog_keyboard.h"

namespace orvanta {
namespace {

bool hasClass(HWND window, const char* className) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  return lstrcmpiA(name, className) == 0;
}

void setButtonType(HWND button, DWORD type) {
  const DWORD style = static_cast<DWORD>(GetWindowLongA(button, GWL_STYLE));
  const DWORD wanted = (style & ~static_cast<DWORD>(BS_TYPEMASK)) | type;
  if (wanted != style) SendMessageA(button, BM_SETSTYLE, wanted, TRUE);
}

}  // namespace

void DialogKeyboard::attach(HWND window) {
  window_ = window;
  registerDialogKeyRules(window_, *this);
}

void DialogKeyboard::detach() {
  if (window_) unregisterDialogKeyRules(window_);
  window_ = savedFocus_ = shownDefault_ = nullptr;
}

HWND DialogKeyboard::control(int id) const { return window_ ? GetDlgItem(window_, id) : nullptr; }

HWND DialogKeyboard::defaultButton() const {
  for (const ControlSpec& row : form_.controls) {
    if (row.settings & kDefaultButton) return control(row.id);
  }
  return nullptr;
}

bool DialogKeyboard::isPushButton(HWND window) const {
  if (!window || GetParent(window) != window_ || !hasClass(window, "Button")) return false;
  const DWORD type = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool DialogKeyboard::preTranslate(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
      // No button is the cancel button, so Esc does nothing but close a sizable
      // window. It must not reach the dialog manager or a multi-line box, which
      // would close the window their own way.
      if (message.wParam == VK_ESCAPE) {
        if (form_.frame == FormFrame::Sizable) PostMessageA(window_, WM_CLOSE, 0, 0);
        return true;
      }
      if (message.wParam == VK_RETURN) return pressEnter(message.hwnd);
      return false;
    case WM_CHAR:
      // Enter was handled as a key; its character must not reach a box. Ctrl+Enter
      // types a line feed, which a multi-line box takes as its line break.
      return message.wParam == VK_ESCAPE || message.wParam == '\r';
    default:
      return false;
  }
}

bool DialogKeyboard::pressEnter(HWND focus) {
  if (isPushButton(focus)) {
    click(focus);
    return true;
  }
  const ControlSpec* row = focus && GetParent(focus) == window_ ? findControl(form_, GetDlgCtrlID(focus)) : nullptr;
  const bool takesLineBreaks = row && row->kind == ControlKind::TextBox && (row->settings & kMultiLine) &&
                               !(row->settings & kReadOnly);
  if (takesLineBreaks && GetKeyState(VK_CONTROL) < 0) return false;
  if (HWND button = defaultButton()) click(button);
  return true;
}

void DialogKeyboard::click(HWND button) const {
  SendMessageA(window_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void DialogKeyboard::afterMessage() {
  // As in a dialog: a focused button is the one Enter presses and is drawn so;
  // otherwise the window's default button is.
  HWND standard = defaultButton();
  if (!standard) return;
  HWND focus = GetFocus();
  HWND wanted = isPushButton(focus) ? focus : standard;
  if (wanted == shownDefault_) return;
  for (const ControlSpec& row : form_.controls) {
    HWND button = control(row.id);
    if (row.kind == ControlKind::Button && button != wanted) setButtonType(button, BS_PUSHBUTTON);
  }
  setButtonType(wanted, BS_DEFPUSHBUTTON);
  shownDefault_ = wanted;
}

void DialogKeyboard::nextControl(WPARAM wParam, LPARAM lParam) {
  HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                               : GetNextDlgTabItem(window_, GetFocus(), wParam != 0 ? TRUE : FALSE);
  if (!target || GetParent(target) != window_ || !(GetWindowLongA(target, GWL_STYLE) & WS_TABSTOP)) return;
  if (!LOWORD(lParam) && (SendMessageA(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)) {
    SendMessageA(target, EM_SETSEL, 0, -1);
  }
  SetFocus(target);
}

void DialogKeyboard::restoreFocus() {
  // Back to the control that had the focus, as a dialog does.
  if (savedFocus_ && IsWindow(savedFocus_) && IsChild(window_, savedFocus_)) {
    SetFocus(savedFocus_);
  } else if (HWND first = control(form_.firstFocusId)) {
    SetFocus(first);
  }
}

bool DialogKeyboard::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case DM_GETDEFID:
      if (HWND button = defaultButton()) {
        result = MAKELRESULT(GetDlgCtrlID(button), DC_HASDEFID);
      } else {
        result = 0;
      }
      return true;
    case DM_SETDEFID:
      result = TRUE;  // the default button is fixed
      return true;
    case WM_NEXTDLGCTL:
      nextControl(wParam, lParam);
      result = 0;
      return true;
    case WM_ACTIVATE:
      result = 0;
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) savedFocus_ = focus;
      } else if (HIWORD(wParam) == 0) {  // not while minimised
        restoreFocus();
      }
      return true;
    case WM_SETFOCUS:
      restoreFocus();
      result = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace orvanta
