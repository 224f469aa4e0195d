/*
 * Finds windows by their process, reads their state and feeds them input. Text access and button
 * clicks use SendMessage, which returns once the target has handled the message, so a hung target
 * blocks the caller. Mouse clicks, keys and typed characters are posted and return at once; a test
 * has to wait for their effect before checking it.
 */
#include "harness/window_driver.h"

#include <utility>

#include "test_support/window_text.h"

namespace orvanta::harness {

using test_support::waitUntil;

std::vector<HWND> visibleTopLevelWindows(DWORD processId) {
  // The callback gets a single LPARAM and can't capture, so the process id and the result list
  // travel together in this pair.
  std::pair<DWORD, std::vector<HWND>> search{processId, {}};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto& [id, found] = *reinterpret_cast<std::pair<DWORD, std::vector<HWND>>*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == id && IsWindowVisible(window)) found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.second;
}

HWND waitForWindow(DWORD processId, const std::string& caption, DWORD timeoutMs) {
  HWND match = nullptr;
  waitUntil(
      [&] {
        for (HWND window : visibleTopLevelWindows(processId)) {
          // Read without a message: a hung window can't hold the search up.
          if (test_support::windowText(window) == caption) {
            match = window;
            return true;
          }
        }
        return false;
      },
      timeoutMs);
  return match;
}

std::string classOf(HWND window) {
  // The zeroed buffer makes the result an empty string when the window is gone.
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string textOf(HWND window) {
  const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
  // WM_GETTEXT counts the NUL in the buffer size but not in its result: a text of 5 is read into 6
  // characters and cut back to 5.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const LRESULT copied = SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(copied));
  return text;
}

void setTextOf(HWND window, const std::string& text) {
  SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

RECT rectIn(HWND parent, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // A RECT is laid out as two POINTs, hence the count of 2.
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

HWND focusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // GetFocus() would see only the calling thread's focus; this asks the thread that owns window.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

void clickButton(HWND button) { SendMessageA(button, BM_CLICK, 0, 0); }

void clickAtCentre(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
  PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  PostMessageA(control, WM_LBUTTONUP, 0, centre);
}

void pressKey(HWND target, UINT virtualKey) {
  // The scan code belongs in bits 16 to 23 of a key message's lParam.
  const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC)) << 16;
  // Bit 0: one repeat; bits 30 and 31 of a key-up: the key was down and is being released.
  PostMessageA(target, WM_KEYDOWN, virtualKey, scanCode | 1);
  PostMessageA(target, WM_KEYUP, virtualKey, scanCode | 1 | (LPARAM{3} << 30));
}

void typeText(HWND target, const std::string& text) {
  // The cast keeps a character above 127 from being sign-extended: byte 0xE4 must arrive as 0xE4,
  // not as a negative number widened.
  for (const char c : text) PostMessageA(target, WM_CHAR, static_cast<unsigned char>(c), 1);
}

}  // namespace orvanta::harness
