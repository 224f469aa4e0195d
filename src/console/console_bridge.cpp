#include "console/console_bridge.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace orvanta {

namespace {

constexpr unsigned kCarriageReturn = 13;
// What an input line is read with at first: more than a typed command holds.
constexpr std::size_t kInputLineRoom = 256;

// The window's whole text, in one message with room for `room` characters, asked
// for again with the room grown while the answer fills it.
std::optional<std::string> wholeText(WindowMessaging& windows, WindowHandle window, std::size_t room) {
  for (;;) {
    std::optional<std::string> copied = windows.getText(window, room + 1);
    if (!copied || copied->size() < room) return copied;
    room = 2 * room;
  }
}

// What the user typed into the input line besides the line the program put
// there: the text less the longest start and end it shares with the line.
std::string keysBesides(std::string_view held, std::string_view line) {
  std::size_t front = 0;
  while (front < held.size() && front < line.size() && held[front] == line[front]) ++front;
  std::size_t back = 0;
  while (back < held.size() - front && back < line.size() - front &&
         held[held.size() - 1 - back] == line[line.size() - 1 - back]) {
    ++back;
  }
  return std::string(held.substr(front, held.size() - front - back));
}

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
  // room sized by the last read with space to spare for what was printed since.
  // A length query first would only cost a second message on every tick.
  const std::size_t room = lastLength_ + std::max(kReadRoom, lastLength_ / 8);
  std::optional<std::string> text = wholeText(windows_, read.window, room);
  if (!text) return std::nullopt;
  pacer_.consoleAnswered();
  lastLength_ = text->size();
  read.text = std::move(*text);
  return read;
}

SubmitOutcome ConsoleBridge::submitLine(const std::string& line) { return submitTo(locateConsole().inputLine, line); }

SubmitOutcome ConsoleBridge::submitTo(WindowHandle inputLine, const std::string& line) {
  if (inputLine == 0) return SubmitOutcome::NoConsole;
  const std::optional<std::string> held = inputLineText(inputLine);
  if (!held) return SubmitOutcome::NotTyped;
  pacer_.consoleAnswered();
  const bool ownLeftOver = !held->empty() && left_.inputLine == inputLine && *held == left_.text;
  if (!held->empty() && !ownLeftOver) return SubmitOutcome::UserTyping;
  // The line goes in beside whatever the user types from now on, never over it,
  // so that a key landing meanwhile shows in the text read back before the Enter.
  const long over = ownLeftOver ? static_cast<long>(held->size()) : 0;
  if (windows_.setSelection(inputLine, 0, over) != SendOutcome::Delivered) return SubmitOutcome::NotTyped;
  // A text that did not arrive, or may arrive late, is typed again later, whole.
  const SendOutcome put = windows_.replaceSelection(inputLine, line);
  if (put == SendOutcome::NotDelivered) return SubmitOutcome::NotTyped;
  left_ = {inputLine, line};
  if (put == SendOutcome::Unknown) return SubmitOutcome::NotTyped;
  const GuardedPress enter = windows_.sendCharIfText(inputLine, line, kCarriageReturn);
  if (enter.textDiffered) {
    giveBackUsersKeys(inputLine, line);
    return SubmitOutcome::UserTyping;
  }
  if (enter.outcome == SendOutcome::NotDelivered) return SubmitOutcome::NotTyped;
  // An Enter given up on may still arrive: it counts as typed, never to be typed twice.
  if (enter.outcome == SendOutcome::Delivered) left_ = {};
  typed_.record(line);
  pacer_.sent(enter.outcome == SendOutcome::Delivered);
  return SubmitOutcome::Typed;
}

std::optional<std::string> ConsoleBridge::inputLineText(WindowHandle inputLine) {
  return wholeText(windows_, inputLine, kInputLineRoom);
}

void ConsoleBridge::giveBackUsersKeys(WindowHandle inputLine, const std::string& line) {
  const std::optional<std::string> held = inputLineText(inputLine);
  if (!held) return;
  // The caret goes after the keys, where the user goes on typing.
  const std::string keys = keysBesides(*held, line);
  if (windows_.setText(inputLine, keys) != SendOutcome::Delivered) return;
  left_ = {};
  const long end = static_cast<long>(keys.size());
  windows_.setSelection(inputLine, end, end);
}

}  // namespace orvanta
