#pragma once
// A window built from a FormSpec, of a fixed size in a dialog frame or sizable: its
// controls in focus order, their places, fonts and colours at the window's DPI (laid
// out again when the DPI or a sizable window's size changes), and its icons. Its keys
// and focus work as a DialogKeyboard's.

#include <windows.h>

#include "ui/form_layout.h"
#include "ui/win32/dialog_keyboard.h"
#include "ui/win32/dpi.h"

namespace orvanta {

// Name of the program's icon resource.
inline constexpr const char* kProgramIconName = "ORVANTA";

class FormWindow {
 public:
  FormWindow(HINSTANCE instance, const FormSpec& form);
  virtual ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // Creates the window and every control with its initial text, hidden.
  bool create();
  HWND hwnd() const { return hwnd_; }
  HWND control(int id) const;

 protected:
  // A notification from a control (never sent while the controls are being created).
  virtual void onCommand(int id, int code, HWND control) = 0;
  // Messages the window handles itself; true when handled, with result set.
  virtual bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // After the controls were placed: at creation, at a new DPI and as a sizable window is sized.
  virtual void laidOut() {}

  const FormSpec& form() const { return form_; }
  unsigned dpi() const { return dpi_; }
  HFONT font(ControlFont which) const { return fonts_.font(which); }
  // After a label's caption changed: one sized to its caption grows to it, and what
  // lies behind a transparent one is drawn again.
  void captionChanged(int id);
  void focusControl(int id);
  // Runs write, which changes the control's text from code. The change
  // notification that this causes is not passed on to onCommand, which so hears
  // only of the user's changes; a caller that wants its own change handled handles
  // it itself, exactly once, whether or not the notification comes.
  template <typename Write>
  void writeControl(HWND control, Write&& write) {
    struct Scope {
      HWND& writing;
      HWND previous;
      ~Scope() { writing = previous; }
    } scope{writingControl_, writingControl_};
    writingControl_ = control;
    write();
  }

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void createControls();
  void layOut();
  void placeControls();
  // How much wider and taller than the form's own size the client area is now.
  SIZE growth() const;
  void placeControl(const ControlSpec& row);
  void sizeWindow(const RECT* suggested);
  void loadIcons();
  void releaseIcons();
  LRESULT staticColours(HDC dc, HWND control) const;
  void limitSize(MINMAXINFO& limits) const;

  HINSTANCE instance_;
  const FormSpec& form_;
  HWND hwnd_ = nullptr;
  unsigned dpi_ = 96;
  SIZE windowSize_{0, 0};  // the outer size that gives the client area its exact size
  FontSet fonts_;
  DialogKeyboard keyboard_;
  bool creating_ = false;
  HWND writingControl_ = nullptr;  // whose text code is changing now
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
};

}  // namespace orvanta
