#pragma once
// The keys and the focus of a form window, which work as in a dialog: Tab and
// the arrow keys move the focus through the dialog manager, Enter presses the
// focused button or else the window's default button (and the one it would press
// is drawn so), Esc does nothing but close a sizable window, and the focus comes
// back to the control that had it when the window is activated again.

#include <windows.h>

#include "ui/form_layout.h"
#include "ui/win32/message_loop.h"

namespace orvanta {

class DialogKeyboard : public DialogKeyRules {
 public:
  explicit DialogKeyboard(const FormSpec& form) : form_(form) {}
  DialogKeyboard(const DialogKeyboard&) = delete;
  DialogKeyboard& operator=(const DialogKeyboard&) = delete;

  // The window whose keys these are, from its first message (WM_NCCREATE) on: the
  // message loop brings them here from then until detach.
  void attach(HWND window);
  // As the window is destroyed: its keys come here no more, and what was kept of
  // it (its focus, its default button) is forgotten.
  void detach();

  bool preTranslate(const MSG& message) override;
  void afterMessage() override;
  // The window's own messages about its default button, the next control, its
  // activation and its focus; true when handled, with result set.
  bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 private:
  HWND control(int id) const;
  HWND defaultButton() const;
  bool isPushButton(HWND window) const;
  bool pressEnter(HWND focus);
  // What a click on the button does, without moving the focus.
  void click(HWND button) const;
  void nextControl(WPARAM wParam, LPARAM lParam);
  void restoreFocus();

  const FormSpec& form_;
  HWND window_ = nullptr;
  HWND savedFocus_ = nullptr;    // the control that had the focus when the window was left
  HWND shownDefault_ = nullptr;  // the button drawn as the one Enter presses
};

}  // namespace orvanta
