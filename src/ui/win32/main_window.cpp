#include "ui/win32/main_window.h"

#include "ui/win32/control_text.h"

namespace orvanta {
namespace {

BOOL CALLBACK hideWindow(HWND window, LPARAM) {
  ShowWindow(window, SW_HIDE);
  return TRUE;
}

}  // namespace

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
  // Writing the same text again would only reset the box's view.
  if (target && controlText(target) != text) {
    writeControl(target, [&] { replaceControlText(target, text); });
    captionChanged(id);
  }
}

void MainWindow::appendText(Field field, std::string_view text) {
  const int id = controlIdOf(field);
  HWND target = control(id);
  if (target) {
    writeControl(target, [&] { appendEditText(target, text); });
    captionChanged(id);
  }
}

bool MainWindow::minimised() const { return IsIconic(hwnd()) != FALSE; }

void MainWindow::enable(unsigned milliseconds) {
  timerRunning_ = true;
  SetTimer(hwnd(), kPollTimerId, milliseconds, nullptr);
}

void MainWindow::setInterval(unsigned milliseconds) {
  if (timerRunning_) SetTimer(hwnd(), kPollTimerId, milliseconds, nullptr);
}

bool MainWindow::onMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  switch (message) {
    case WM_CREATE:
      addSystemMenuCommands();
      return false;
    case WM_SYSCOMMAND:
      result = 0;
      return systemCommand(static_cast<unsigned>(wParam & 0xFFF0));
    case WM_TIMER:
      if (wParam != kPollTimerId) return false;
      if (handlers_.tick) handlers_.tick();
      result = 0;
      return true;
    case WM_CLOSE:
    case WM_DESTROY:
      close();
    default:
      return false;
  }
}

void MainWindow::close() {
  // Closing the main window ends the program, the Options dialog with it. Both leave
  // the screen at once and no handler runs any more but the closing one, which may
  // still take a moment over what could not be stored as it changed.
  KillTimer(hwnd(), kPollTimerId);
  EnumThreadWindows(GetCurrentThreadId(), hideWindow, 0);
  if (handlers_.closing) handlers_.closing();
  ExitProcess(0);
}

void MainWindow::addSystemMenuCommands() {
  HMENU menu = GetSystemMenu(hwnd(), FALSE);
  if (!menu) return;
  UINT position = 0;
  for (const SystemMenuCommand& command : kSystemMenuCommands) {
    InsertMenuA(menu, position++, MF_BYPOSITION | MF_STRING, command.id, command.text);
  }
  InsertMenuA(menu, position, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
}

// "Options..." goes the hidden Options button's way; false for the system's own commands.
bool MainWindow::systemCommand(unsigned id) {
  if (id == kOptionsCommand) {
    if (handlers_.clicked) handlers_.clicked(Button::Options);
    return true;
  }
  if (id == kStatisticsCommand) {
    if (handlers_.showStatistics) handlers_.showStatistics();
    return true;
  }
  return false;
}

void MainWindow::onCommand(int id, int code, HWND) {
  // Only the user's changes come here: the window's own writes are kept from onCommand.
  if (code == EN_CHANGE) {
    if (const auto field = fieldOfControl(id); field && handlers_.edited) handlers_.edited(*field);
    return;
  }
  if (code != BN_CLICKED || !handlers_.clicked) return;
  if (const auto button = buttonOfControl(id)) handlers_.clicked(*button);
}

void MainWindow::copyFromLog(DeveloperCopy (*copy)(std::string_view log)) {
  const std::string log = text(Field::ConsoleLog);
  const DeveloperCopy result = copy(log);
  if (result.copied) setText(Field::CurrentLine, std::string_view(log).substr(result.copied->start, result.copied->length));
  SendMessageA(control(controlIdOf(Field::ConsoleLog)), EM_SETSEL, static_cast<WPARAM>(result.selected.start),
               static_cast<LPARAM>(result.selected.start + result.selected.length));
}

}  // namespace orvanta
