#pragma once
// The main window: the console log, the current line, the chat box and the
// command panel, the strip of controls below the client area, the poll timer, and
// the commands at the top of its system menu.

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/control_roles.h"
#include "ui/developer_buttons.h"
#include "ui/main_window_form.h"
#include "ui/poll_timer.h"
#include "ui/win32/form_window.h"
#include "ui/window_text.h"

namespace orvanta {

// What the window hands on to the rest of the program, which sets them before the
// start-up sequence. An empty slot ignores its event.
struct MainWindowHandlers {
  std::function<void(Field)> edited;    // the user changed the text of a box
  std::function<void()> tick;           // the poll timer expired
  std::function<void(Button)> clicked;  // a button was clicked
  std::function<void()> showStatistics;  // "Statistics..." was chosen in the system menu
  // The window is being closed: the program's windows are off the screen and no tick
  // follows; the process ends once this returns.
  std::function<void()> closing;
};

class MainWindow : public FormWindow, public WindowText, public PollTimer {
 public:
  explicit MainWindow(HINSTANCE instance);

  void setHandlers(MainWindowHandlers handlers) { handlers_ = std::move(handlers); }
  // Shows the window with the focus on the log box.
  void show(int showCommand);

  // A developer button's copy from the log box into the current line.
  void copyFromLog(DeveloperCopy (*copy)(std::string_view log));

  std::string text(Field field) const override;
  void setText(Field field, std::string_view text) override;
  void appendText(Field field, std::string_view text) override;
  bool minimised() const override;

  void enable(unsigned milliseconds) override;
  void setInterval(unsigned milliseconds) override;

 protected:
  void onCommand(int id, int code, HWND control) override;
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  [[noreturn]] void close();
  void addSystemMenuCommands();
  bool systemCommand(unsigned id);

  MainWindowHandlers handlers_;
  bool timerRunning_ = false;
};

}  // namespace orvanta
