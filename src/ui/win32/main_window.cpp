#include "ui/win32/main_window.h"

#include <array>

#include "ui/command_panel.h"
#include "ui/developer_buttons.h"
#include "ui/win32/control_text.h"
#include "ui/win32/options_window.h"

namespace orvanta {
namespace {

struct PanelControl {
  int id;
  PanelButton button;
};

constexpr std::array kPanelControls{
    PanelControl{commandId(5), PanelButton::Command5},   PanelControl{commandId(6), PanelButton::Command6},
    PanelControl{commandId(7), PanelButton::Command7},   PanelControl{commandId(8), PanelButton::Command8},
    PanelControl{commandId(9), PanelButton::Command9},   PanelControl{commandId(10), PanelButton::Command10},
    PanelControl{commandId(11), PanelButton::Command11}, PanelControl{commandId(12), PanelButton::Command12},
    PanelControl{commandId(13), PanelButton::Command13}, PanelControl{commandId(14), PanelButton::Command14},
    PanelControl{commandId(15), PanelButton::Command15}, PanelControl{commandId(16), PanelButton::Command16},
};

}  // namespace

MainWindow::MainWindow(HINSTANCE instance) : FormWindow(instance, mainWindowForm()) {}

void MainWindow::connect(ChangeRules& rules, LogWatcher& watcher, ConsoleBridge& console, OptionsWindow& options) {
  rules_ = &rules;
  watcher_ = &watcher;
  console_ = &console;
  options_ = &options;
}

void MainWindow::show(int showCommand) {
  ShowWindow(hwnd(), showCommand);
  UpdateWindow(hwnd());
  SetForegroundWindow(hwnd());
  focusControl(form().firstFocusId);
}

std::string MainWindow::text(Field field) const { return controlText(control(controlIdOf(field))); }

void MainWindow::setText(Field field, std::string_view text) {
  const int id = controlIdOf(field);
  HWND target = control(id);
  // Writing the same text again would only reset the box's view; the rule still runs.
  if (target && controlText(target) != text) {
    writeControl(target, [&] { replaceControlText(target, text); });
    captionChanged(id);
  }
  changed(field);
}

void MainWindow::appendText(Field field, std::string_view text) {
  const int id = controlIdOf(field);
  HWND target = control(id);
  if (target) {
    writeControl(target, [&] {
      if (findControl(form(), id)->kind == ControlKind::TextBox) {
        appendEditText(target, text);
      } else {
        replaceControlText(target, controlText(target) + std::string(text));
      }
    });
    captionChanged(id);
  }
  changed(field);
}

bool MainWindow::minimised() const { return IsIconic(hwnd()) != FALSE; }

void MainWindow::changed(Field field) {
  if (rules_) rules_->onChange(field);
}

void MainWindow::setInterval(unsigned milliseconds) {
  interval_ = milliseconds;
  if (timerRunning_) SetTimer(hwnd(), kTimer1Id, interval_, nullptr);
}

void MainWindow::enable() {
  // Timer1 is armed only now, at the end of the start-up sequence, so no tick can
  // be handled before the sequence has finished.
  timerRunning_ = true;
  SetTimer(hwnd(), kTimer1Id, interval_, nullptr);
}

bool MainWindow::onMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  switch (message) {
    case WM_TIMER:
      if (wParam != kTimer1Id) return false;
      if (watcher_) watcher_->tick();
      result = 0;
      return true;
    case WM_CLOSE:
    case WM_DESTROY:
      // Closing the main window ends the program at once, the Options dialog with
      // it; everything was stored as it changed, so nothing is saved here.
      ExitProcess(0);
    default:
      return false;
  }
}

void MainWindow::onCommand(int id, int code, HWND) {
  if (code == EN_CHANGE) {
    if (const auto field = fieldOfControl(id)) changed(*field);
    return;
  }
  if (code != BN_CLICKED) return;
  if (id == commandId(1)) {
    if (options_) options_->show();
  } else if (id == commandId(3)) {
    copySpanAfterLineCount();
  } else if (id == commandId(4)) {
    copyLastCompleteLine();
  } else if (console_) {
    for (const PanelControl& panel : kPanelControls) {
      if (panel.id == id) pressPanelButton(panel.button, *this, *console_);
    }
  }
  // Command2 has no handler: a click on it does nothing.
}

void MainWindow::copyLastCompleteLine() {
  const std::string log = text(Field::Text1);
  const auto line = lastCompleteLineSpan(log);
  if (!line) {
    // The whole text is a single piece; Text2 keeps its text.
    selectInText1(0, log.size());
    return;
  }
  setText(Field::Text2, std::string_view(log).substr(line->start, line->length));
  // The split took the pieces one by one, so the selection ends on the last one:
  // whatever follows the CR LF that ends the copied line.
  selectInText1(line->start + line->length + 2, log.size());
}

void MainWindow::copySpanAfterLineCount() {
  const std::string log = text(Field::Text1);
  const TextSpan span = spanAfterLineCount(log);
  selectInText1(span.start, span.start + span.length);
  setText(Field::Text2, std::string_view(log).substr(span.start, span.length));
}

void MainWindow::selectInText1(std::size_t start, std::size_t end) {
  SendMessageA(control(textId(1)), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

}  // namespace orvanta
