#include "console/console_bridge.h"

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
  // A text that did not arrive leaves the carrier busy, so the Enter below does
  // not leave either; typing the whole line again later is then safe.
  windows_.setText(inputLine, line);
  if (windows_.sendChar(inputLine, kCarriageReturn) == SendOutcome::NotDelivered) return SubmitOutcome::NotTyped;
  // An Enter given up on may still arrive: it counts as typed, never to be typed twice.
  typed_.record(line);
  return SubmitOutcome::Typed;
}

RemovalOutcome ConsoleBridge::removeLogFront(std::size_t length) {
  const WindowHandle log = locateConsole().log;
  if (log == 0 || length == 0) return RemovalOutcome::NotRemoved;
  const Selection front{0, length};
  if (windows_.setSelection(log, front) != SendOutcome::Delivered) return RemovalOutcome::NotRemoved;
  // A print since then has moved the selection: replacing now would remove nothing,
  // and not replacing at all leaves no doubt.
  if (windows_.getSelection(log) != std::optional<Selection>(front)) return RemovalOutcome::NotRemoved;
  if (windows_.replaceSelection(log, "") == SendOutcome::NotDelivered) return RemovalOutcome::NotRemoved;
  // Only a removal leaves the caret at the start: a print, before or after it,
  // leaves it at the end of a log that still holds something.
  if (windows_.getSelection(log) == std::optional<Selection>(Selection{0, 0})) return RemovalOutcome::Removed;
  return RemovalOutcome::Unknown;
}

}  // namespace orvanta
