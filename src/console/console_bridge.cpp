#include "console/console_bridge.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace orvanta {

namespace {

constexpr unsigned kCarriageReturn = 13;

ConsoleHandles handlesOf(WindowMessaging& windows, WindowHandle frame) {
  ConsoleHandles handles;
  handles.frame = frame;
  if (frame == 0) return handles;
  handles.inputLine = windows.findChild(frame, 0, kEditClass);
  // Both children come from the same frame, even when several consoles are open.
  handles.log = windows.findChild(frame, handles.inputLine, kEditClass);
  return handles;
}

}  // namespace

ConsoleHandles ConsoleBridge::locateConsole() { return handlesOf(windows_, windows_.findWindow(kConsoleClass, 0)); }

std::vector<WindowHandle> ConsoleBridge::openLogs() {
  std::vector<WindowHandle> logs;
  for (WindowHandle frame = windows_.findWindow(kConsoleClass, 0); frame != 0;
       frame = windows_.findWindow(kConsoleClass, frame)) {
    if (const WindowHandle log = handlesOf(windows_, frame).log; log != 0) logs.push_back(log);
  }
  return logs;
}

WindowHandle ConsoleBridge::inputLineOf(WindowHandle frame) {
  return frame == 0 ? 0 : windows_.findChild(frame, 0, kEditClass);
}

std::optional<LogText> ConsoleBridge::readLog() {
  const ConsoleHandles console = locateConsole();
  LogText read{console.frame, console.log, {}};
  if (read.window == 0) return read;
  // Only one text message is one snapshot: the game may print anywhere in its
  // log between any two messages. So the text is all that is asked for, in a
  // room sized by the last read with space to spare for what was printed since,
  // and asked for again with more room when it filled the room given. A length
  // query first would only cost a second message on every tick.
  std::size_t room = lastLength_ + std::max(kReadRoom, lastLength_ / 8);
  for (;;) {
    std::optional<std::string> copied = windows_.getText(read.window, room + 1);
    if (!copied) return std::nullopt;
    typed_.consoleAnswered();
    if (copied->size() < room) {
      lastLength_ = copied->size();
      read.text = std::move(*copied);
      return read;
    }
    room = 2 * room;
  }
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
