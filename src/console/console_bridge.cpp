#include "console/console_bridge.h"

#include <cstddef>
#include <utility>

namespace orvanta {

namespace {
constexpr unsigned kCarriageReturn = 13;
}

ConsoleHandles ConsoleBridge::locateConsole() {
  ConsoleHandles handles;
  handles.frame = windows_.findWindow(kConsoleClass);
  if (handles.frame == 0) return handles;
  handles.inputLine = windows_.findChild(handles.frame, 0, kEditClass);
  // Both children come from the same frame, even when several consoles are open.
  handles.log = windows_.findChild(handles.frame, handles.inputLine, kEditClass);
  return handles;
}

WindowHandle ConsoleBridge::locateInputLine() {
  const WindowHandle frame = windows_.findWindow(kConsoleClass);
  return frame == 0 ? 0 : windows_.findChild(frame, 0, kEditClass);
}

std::optional<LogText> ConsoleBridge::readLog() {
  LogText read;
  read.window = locateConsole().log;
  if (read.window == 0) return read;
  const std::optional<long> length = windows_.getTextLength(read.window);
  if (!length) return std::nullopt;
  typed_.consoleAnswered();
  if (*length <= 0) return read;
  const std::size_t wanted = static_cast<std::size_t>(*length);
  std::optional<std::string> copied = windows_.getText(read.window, wanted + 1);
  if (!copied) return std::nullopt;
  // Output printed after the length query is left for the next read; a log that
  // shrank in between gives only what was actually copied.
  if (copied->size() > wanted) copied->resize(wanted);
  read.text = std::move(*copied);
  return read;
}

SubmitOutcome ConsoleBridge::submitLine(const std::string& line) { return submitTo(locateConsole().inputLine, line); }

SubmitOutcome ConsoleBridge::submitTo(WindowHandle inputLine, const std::string& line) {
  if (inputLine == 0) return SubmitOutcome::NoConsole;
  // A text that did not arrive, or may arrive late, is typed again later, whole.
  if (windows_.setText(inputLine, line) != SendOutcome::Delivered) return SubmitOutcome::NotTyped;
  typed_.consoleAnswered();
  const SendOutcome enter = windows_.sendChar(inputLine, kCarriageReturn);
  if (enter == SendOutcome::NotDelivered) return SubmitOutcome::NotTyped;
  // An Enter given up on may still arrive: it counts as typed, never to be typed twice.
  typed_.record(line, enter == SendOutcome::Delivered);
  return SubmitOutcome::Typed;
}

}  // namespace orvanta
