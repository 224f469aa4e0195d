#pragma once
// The log watcher's view: the main window's log box and current-line box.

#include <string_view>

#include "ui/window_text.h"
#include "watcher/log_view.h"

namespace orvanta {

class LogViewOnWindow : public LogView {
 public:
  explicit LogViewOnWindow(WindowText& window) : window_(window) {}

  void showLog(std::string_view text) override { window_.setText(Field::ConsoleLog, text); }
  void appendToLog(std::string_view text) override { window_.appendText(Field::ConsoleLog, text); }
  void showCurrentLine(std::string_view line) override { window_.setText(Field::CurrentLine, line); }
  bool minimised() const override { return window_.minimised(); }

 private:
  WindowText& window_;
};

}  // namespace orvanta
