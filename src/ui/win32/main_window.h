#pragma once
// Form1, the main window: the console log, the current line, the chat box and the
// command panel, the strip of controls below the client area, and Timer1.

#include <windows.h>

#include <string>
#include <string_view>

#include "app/change_rules.h"
#include "vocabulary/poll_timer.h"
#include "console/console_bridge.h"
#include "ui/win32/form_window.h"
#include "vocabulary/window_text.h"
#include "watcher/log_watcher.h"

namespace orvanta {

class OptionsWindow;

class MainWindow : public FormWindow, public WindowText, public PollTimer {
 public:
  explicit MainWindow(HINSTANCE instance);

  // The parts that react to the window; until they are connected no change rule
  // runs and no click or tick does anything.
  void connect(ChangeRules& rules, LogWatcher& watcher, ConsoleBridge& console, OptionsWindow& options);
  // Shows the window with the focus on Text1.
  void show(int showCommand);

  std::string text(Field field) const override;
  void setText(Field field, std::string_view text) override;
  void appendText(Field field, std::string_view text) override;
  bool minimised() const override;

  void setInterval(unsigned milliseconds) override;
  void enable() override;

 protected:
  void onCommand(int id, int code, HWND control) override;
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void changed(Field field);
  void copyLastCompleteLine();
  void copySpanAfterLineCount();
  void selectInText1(std::size_t start, std::size_t end);

  ChangeRules* rules_ = nullptr;
  LogWatcher* watcher_ = nullptr;
  ConsoleBridge* console_ = nullptr;
  OptionsWindow* options_ = nullptr;
  unsigned interval_ = 1;
  bool timerRunning_ = false;
};

}  // namespace orvanta
