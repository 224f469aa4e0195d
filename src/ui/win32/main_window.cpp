#include "ui/win32/main_window.h"

#include "ui/win32/control_text.h"

namespace orvanta {

MainWindow::MainWindow(HINSTANCE instance) : FormWindow(instance, mainWindowForm()) {}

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
    writeControl(target, [&] { appendEditText(target, text); });
    captionChanged(id);
  }
  changed(field);
}

bool MainWindow::minimised() const { return IsIconic(hwnd()) != FALSE; }

void MainWindow::changed(Field field) {
  if (handlers_.changed) handlers_.changed(field);
}

void MainWindow::setInterval(unsigned milliseconds) {
  interval_ = milliseconds;
  if (timerRunning_) SetTimer(hwnd(), kPollTimerId, interval_, nullptr);
}

void MainWindow::enable() {
  // The poll timer is armed only now, at the end of the start-up sequence, so no tick can
  // be handled before the sequence has finished.
  timerRunning_ = true;
  SetTimer(hwnd(), kPollTimerId, interval_, nullptr);
}

bool MainWindow::onMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  switch (message) {
    case WM_TIMER:
      if (wParam != kPollTimerId) return false;
      if (handlers_.tick) handlers_.tick();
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
  if (id == commandId(3) || id == commandId(4)) {
    const std::string log = text(Field::ConsoleLog);
    apply(log, id == commandId(3) ? copySpanAfterLineCount(log) : copyNewestLine(log));
  } else if (handlers_.clicked) {
    handlers_.clicked(id);
  }
}

void MainWindow::apply(std::string_view text1, const DeveloperCopy& copy) {
  if (copy.copied) setText(Field::CurrentLine, text1.substr(copy.copied->start, copy.copied->length));
  SendMessageA(control(textId(1)), EM_SETSEL, static_cast<WPARAM>(copy.selected.start),
               static_cast<LPARAM>(copy.selected.start + copy.selected.length));
}

}  // namespace orvanta
