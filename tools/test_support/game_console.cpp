/*
 * Finds a console's boxes by their order among its "Edit" children and types into them with
 * SendMessageA, which returns once the message is handled.
 */
#include "test_support/game_console.h"

namespace orvanta::test_support {

HWND consoleBox(HWND console, ConsoleBox box) {
  // Without a parent FindWindowExA would search the desktop's windows instead.
  if (console == nullptr) return nullptr;
  // Each search starts after the child found before, so Log, value 1, takes two rounds.
  HWND found = nullptr;
  for (int i = 0; i <= static_cast<int>(box); ++i) {
    found = FindWindowExA(console, found, "Edit", nullptr);
    if (found == nullptr) return nullptr;
  }
  return found;
}

void pressEnter(HWND box) { SendMessageA(box, WM_CHAR, '\r', 1); }

void enterLine(HWND box, const std::string& line) {
  SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(line.c_str()));
  pressEnter(box);
}

}  // namespace orvanta::test_support
