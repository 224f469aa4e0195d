/*
 * Imitates a console's windows in memory and lets a test make them stall, lose a message or go
 * missing. Messages to a window pass through deliver, which runs them at once, refuses them or
 * holds one until release. An Enter in the input line reaches press, which records the command,
 * echoes it into the log and calls onCommand. print, userTypes and clearLog change the windows
 * directly, so they work even while a message is held.
 */
#include "support/simulated_console.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "console/console_bridge.h"

namespace orvanta::testing {
namespace {

bool sameClass(const std::string& a, const char* b) {
  const std::string_view other(b);
  return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

SimulatedConsole::SimulatedConsole(Layout layout) {
  if (layout != Layout::Absent) open(layout);
}

void SimulatedConsole::open(Layout layout) {
  frame = inputLine = log = 0;
  if (layout == Layout::Absent) return;
  frame = addWindow(kConsoleClass);
  // The input line is made before the log, so findChild, which walks the handles in ascending
  // order, meets it first.
  inputLine = addWindow(kEditClass, frame);
  if (layout == Layout::Full) log = addWindow(kEditClass, frame);
  windows_[inputLine].runsCommands = true;
  // Each input line remembers its own log, so opening another console doesn't redirect the echo of
  // this one.
  windows_[inputLine].echoLog = log;
}

void SimulatedConsole::close() {
  for (WindowHandle handle : {log, inputLine, frame}) windows_.erase(handle);
  frame = inputLine = log = 0;
}

WindowHandle SimulatedConsole::addWindow(std::string className, WindowHandle parent) {
  const WindowHandle handle = nextHandle_++;
  Window& window = windows_[handle];
  window.className = std::move(className);
  window.parent = parent;
  return handle;
}

void SimulatedConsole::print(std::string_view text) { print(text, log); }

void SimulatedConsole::print(std::string_view text, WindowHandle intoLog) {
  // The game prints whether or not its window answers messages.
  auto it = windows_.find(intoLog);
  if (it == windows_.end()) return;
  Window& window = it->second;
  if (window.printed.startsAfresh(text.size())) {
    // With the whole text selected, the new print replaces the old log instead of being put in at
    // the selection.
    window.selectionStart = 0;
    window.selectionEnd = window.text.size();
  }
  replaceSelection(window, text);
}

void SimulatedConsole::replaceSelection(Window& window, std::string_view text) {
  // With "abcdef" and 2 to 4 selected, "X" gives "abXef" and leaves the caret at 3.
  // std::string::replace throws when the start lies past the end of the text, so code that
  // shortens a text must reset its selection as well.
  window.text.replace(window.selectionStart, window.selectionEnd - window.selectionStart, text);
  window.selectionStart = window.selectionEnd = window.selectionStart + text.size();
}

void SimulatedConsole::userTypes(std::string_view keys) { replaceSelection(windows_.at(inputLine), keys); }

void SimulatedConsole::selectInLog(std::size_t start, std::size_t end) {
  Window& window = windows_.at(log);
  window.selectionStart = std::min(start, window.text.size());
  window.selectionEnd = std::min(std::max(start, end), window.text.size());
}

void SimulatedConsole::clearLog() {
  Window& window = windows_.at(log);
  window.text.clear();
  window.selectionStart = window.selectionEnd = 0;
}

std::string SimulatedConsole::textOf(WindowHandle window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? std::string() : it->second.text;
}

void SimulatedConsole::release() {
  // stalled_ is emptied before the held message runs: the hooks it calls may send messages of
  // their own, and deliver refuses everything while stalled_ is set.
  if (auto handle = std::exchange(stalled_, nullptr)) handle();
}

SimulatedConsole::Delivery SimulatedConsole::deliver(WindowHandle handle, std::function<void(Window&)> handleIt,
                                                     bool reads) {
  // Messages refused here don't count towards dropAfter_ or stallAfter_ below.
  if (sendsFail || stalled_ || handle == 0 || windows_.count(handle) == 0) return Delivery::Never;
  if (dropAfter_ && (*dropAfter_)-- == 0) {
    dropAfter_.reset();
    return Delivery::Never;
  }
  auto run = [this, handle, handleIt = std::move(handleIt)] {
    // The window is looked up again because it may have been closed while the message was held.
    auto it = windows_.find(handle);
    if (it != windows_.end()) handleIt(it->second);
    if (afterEachMessage) afterEachMessage();
  };
  // The count is of messages still let through: 3 runs three and holds the fourth.
  if (stallAfter_ && (*stallAfter_)-- == 0) {
    stallAfter_.reset();
    // A read held back changes nothing when it is finally handled, and its
    // answer goes to nobody.
    stalled_ = reads ? std::function<void()>([this] {
      // The callbacks of getTextLength and getText write to their callers' locals, which are gone
      // by the time of release, so only the hook runs.
      if (afterEachMessage) afterEachMessage();
    })
                     : std::function<void()>(std::move(run));
    return Delivery::Later;
  }
  run();
  return Delivery::Now;
}

SendOutcome SimulatedConsole::outcome(Delivery delivery) const {
  switch (delivery) {
    case Delivery::Now:
      return SendOutcome::Delivered;
    case Delivery::Later:
      return SendOutcome::Unknown;
    case Delivery::Never:
      break;
  }
  return SendOutcome::NotDelivered;
}

void SimulatedConsole::raise(WindowHandle frame) {
  // Removing the handle first keeps it in the list once, and adding it at the end puts it on top.
  std::erase(raised_, frame);
  raised_.push_back(frame);
}

WindowHandle SimulatedConsole::findWindow(const char* className, WindowHandle after) {
  ++topLevelLookups;
  if (hiddenFromLookups) return 0;
  // Top to bottom: the windows raised, the last first, then the rest as created.
  std::vector<WindowHandle> zOrder(raised_.rbegin(), raised_.rend());
  for (const auto& [handle, window] : windows_) {
    const bool raised = std::find(raised_.begin(), raised_.end(), handle) != raised_.end();
    if (window.parent == 0 && !raised) zOrder.push_back(handle);
  }
  auto it = after == 0 ? zOrder.begin() : std::find(zOrder.begin(), zOrder.end(), after);
  if (it == zOrder.end()) return 0;
  if (after != 0) ++it;
  for (; it != zOrder.end(); ++it) {
    // raised_ may still name a window that was closed since, so each handle is checked against
    // windows_.
    const auto window = windows_.find(*it);
    if (window != windows_.end() && sameClass(window->second.className, className)) return *it;
  }
  return 0;
}

WindowHandle SimulatedConsole::findChild(WindowHandle parent, WindowHandle after, const char* className) {
  if (parent == 0 || windows_.count(parent) == 0) return 0;
  auto it = after == 0 ? windows_.begin() : windows_.upper_bound(after);
  if (after != 0 && windows_.count(after) == 0) return 0;
  for (; it != windows_.end(); ++it) {
    if (it->second.parent == parent && sameClass(it->second.className, className)) return it->first;
  }
  return 0;
}

std::optional<long> SimulatedConsole::getTextLength(WindowHandle handle) {
  if (handle == log) ++logMessages;
  long length = 0;
  if (deliver(handle, [&](Window& window) { length = static_cast<long>(window.text.size()); }, true) != Delivery::Now) {
    return std::nullopt;
  }
  return length;
}

std::optional<std::string> SimulatedConsole::getText(WindowHandle handle, std::size_t capacity) {
  if (handle == log) {
    ++logMessages;
    // Runs before the copy, so a test can change the log between the reading of its length and of
    // its text.
    if (beforeLogCopy) beforeLogCopy();
  }
  std::string copied;
  // Room is left for the terminating NUL, as the edit control does.
  const Delivery delivery =
      deliver(handle, [&](Window& window) { copied = window.text.substr(0, capacity == 0 ? 0 : capacity - 1); }, true);
  if (delivery != Delivery::Now) return std::nullopt;
  return copied;
}

SendOutcome SimulatedConsole::setText(WindowHandle handle, const std::string& text) {
  // The line as a NUL-terminated string: nothing after an embedded NUL arrives.
  return outcome(deliver(handle, [text = text.substr(0, text.find('\0'))](Window& window) {
    window.text = text;
    window.selectionStart = window.selectionEnd = 0;
  }));
}

SendOutcome SimulatedConsole::sendChar(WindowHandle handle, unsigned code) {
  return outcome(deliver(handle, [this, code](Window& window) { press(window, code); }));
}

GuardedPress SimulatedConsole::sendCharIfText(WindowHandle handle, const std::string& expected, unsigned code) {
  // The key follows the text's reading at once, as the program's worker sends it.
  auto differed = std::make_shared<bool>(false);
  // The flag is shared because a held message runs after this function has returned. Comparing and
  // pressing in one message leaves no gap in which the text could change.
  const SendOutcome sent = outcome(deliver(handle, [this, differed, expected, code](Window& window) {
    *differed = window.text != expected;
    if (!*differed) press(window, code);
  }));
  // The message arrived but the key was not pressed, so the caller is told NotDelivered, with true
  // for the differing text. A held message gives Unknown and false, as nothing has been compared
  // yet.
  if (sent == SendOutcome::Delivered && *differed) return GuardedPress{SendOutcome::NotDelivered, true};
  return GuardedPress{sent, false};
}

SendOutcome SimulatedConsole::setSelection(WindowHandle handle, long start, long end) {
  return outcome(deliver(handle, [start, end](Window& window) {
    const auto clamped = [&](long at) {
      // Negative positions are raised to 0 before the cast, which would turn them into huge ones.
      // In a text of 5 characters, -1 becomes 0 and 99 becomes 5.
      return std::min(static_cast<std::size_t>(std::max(at, 0L)), window.text.size());
    };
    window.selectionStart = clamped(start);
    window.selectionEnd = clamped(end);
  }));
}

SendOutcome SimulatedConsole::replaceSelection(WindowHandle handle, const std::string& text) {
  return outcome(deliver(handle, [text = text.substr(0, text.find('\0'))](Window& window) {
    replaceSelection(window, text);
  }));
}

void SimulatedConsole::press(Window& window, unsigned code) {
  if (!window.runsCommands || code != 13) {
    replaceSelection(window, std::string(1, static_cast<char>(code)));
    return;
  }
  // The line is emptied before onCommand runs, so the callback finds it ready for new text, and
  // the echo comes before anything the callback prints. window must not be used after onCommand,
  // which may close the console.
  const std::string command = std::exchange(window.text, std::string());
  window.selectionStart = window.selectionEnd = 0;
  const WindowHandle echoLog = window.echoLog;
  transcript.push_back(command);
  print("]" + command + "\r\n", echoLog);
  if (onCommand) onCommand(command);
}

}  // namespace orvanta::testing
