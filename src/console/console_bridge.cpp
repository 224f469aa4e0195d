#include "console/console_bridge.h"

#include <cstddef>
#include <optional>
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

std::string ConsoleBridge::readLog() {
  const WindowHandle log = locateConsole().log;
  if (log == 0) return {};
  const std::optional<long> length = windows_.getTextLength(log);
  if (!length || *length <= 0) return {};
  const std::size_t wanted = static_cast<std::size_t>(*length);
  std::optional<std::string> copied = windows_.getText(log, wanted + 1);
  if (!copied) return {};
  // Output printed after the length query is left for the next read; a log that
  // shrank in between gives only what was actually copied.
  if (copied->size() > wanted) copied->resize(wanted);
  return std::move(*copied);
}

void ConsoleBridge::submitLine(const std::string& line) { submitTo(locateConsole().inputLine, line); }

void ConsoleBridge::submitTo(WindowHandle inputLine, const std::string& line) {
  if (inputLine == 0) return;
  windows_.setText(inputLine, line);
  windows_.sendChar(inputLine, kCarriageReturn);
}

void ConsoleBridge::clearLog() {
  const WindowHandle log = locateConsole().log;
  if (log != 0) windows_.setText(log, "");
}

}  // namespace orvanta
