#include "support/simulated_console.h"

#include <algorithm>
#include <cctype>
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
  inputLine = addWindow(kEditClass, frame);
  if (layout == Layout::Full) log = addWindow(kEditClass, frame);
  windows_[inputLine].runsCommands = true;
  windows_[inputLine].echoLog = log;
}

void SimulatedConsole::close() {
  for (WindowHandle handle : {log, inputLine, frame}) windows_.erase(handle);
  frame = inputLine = log = 0;
}

WindowHandle SimulatedConsole::addWindow(std::string className, WindowHandle parent) {
  const WindowHandle handle = nextHandle_++;
  windows_[handle] = Window{std::move(className), parent, {}};
  return handle;
}

void SimulatedConsole::print(std::string_view text) { print(text, log); }

void SimulatedConsole::print(std::string_view text, WindowHandle intoLog) {
  // The game prints whether or not its window answers messages.
  auto it = windows_.find(intoLog);
  if (it != windows_.end()) it->second.text += text;
}

std::string SimulatedConsole::textOf(WindowHandle window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? std::string() : it->second.text;
}

SimulatedConsole::Window* SimulatedConsole::reachable(WindowHandle window) {
  if (sendsFail || window == 0) return nullptr;
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

WindowHandle SimulatedConsole::findWindow(const char* className) {
  ++topLevelLookups;
  for (const auto& [handle, window] : windows_) {
    if (window.parent == 0 && sameClass(window.className, className)) return handle;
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
  Window* window = reachable(handle);
  if (window == nullptr) return std::nullopt;
  const long length = static_cast<long>(window->text.size());
  if (handle == log && afterLogLength) afterLogLength();
  return length;
}

std::optional<std::string> SimulatedConsole::getText(WindowHandle handle, std::size_t capacity) {
  Window* window = reachable(handle);
  if (window == nullptr) return std::nullopt;
  // Room is left for the terminating NUL, as the edit control does.
  return window->text.substr(0, capacity == 0 ? 0 : capacity - 1);
}

bool SimulatedConsole::setText(WindowHandle handle, const std::string& text) {
  Window* window = reachable(handle);
  if (window == nullptr) return false;
  // The line as a NUL-terminated string: nothing after an embedded NUL arrives.
  window->text = text.substr(0, text.find('\0'));
  return true;
}

bool SimulatedConsole::sendChar(WindowHandle handle, unsigned code) {
  Window* window = reachable(handle);
  if (window == nullptr) return false;
  if (!window->runsCommands || code != 13) {
    window->text += static_cast<char>(code);
    return true;
  }
  const std::string command = std::exchange(window->text, std::string());
  transcript.push_back(command);
  print("]" + command + "\r\n", window->echoLog);
  if (onCommand) onCommand(command);
  return true;
}

}  // namespace orvanta::testing
