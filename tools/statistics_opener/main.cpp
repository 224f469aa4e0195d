// Opens the statistics window of a running orvanta.exe as a player does, through its main window's system menu,
// and says how long it took to show the whole list.
//
// statistics-opener --caption <main window caption> [--rows <n>]
//   sends the system menu's "Statistics..." command to the main window of that caption, then waits until the
//   window captioned "Statistics" of the same process shows, its list holds n rows (any number above none without
//   --rows) and its thread answers a message. Prints "opened-ms <ms> rows <n> window <left> <top> <width>
//   <height>": the time from the command to then, the rows shown, and the window's place on the screen in pixels.
//
// Exit codes: 0 done, 1 no main window or no statistics window within 15 s, 2 bad arguments.

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "test_support/performance_counter.h"
#include "test_support/waiting.h"
#include "ui/main_window_form.h"

namespace {

using orvanta::test_support::counterMs;
using orvanta::test_support::waitUntil;

constexpr DWORD kGiveUpMs = 15000;

HWND statisticsWindowOf(DWORD processId) {
  for (HWND window = FindWindowExA(nullptr, nullptr, nullptr, "Statistics"); window != nullptr;
       window = FindWindowExA(nullptr, window, nullptr, "Statistics")) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

int rowsShown(HWND window) {
  const HWND list = FindWindowExA(window, nullptr, WC_LISTVIEWA, nullptr);
  return list ? static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string caption;
  long rows = -1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--caption") == 0) caption = argv[i + 1];
    else if (std::strcmp(argv[i], "--rows") == 0) rows = std::strtol(argv[i + 1], nullptr, 10);
    else return 2;
  }
  if (caption.empty() || argc % 2 == 0) return 2;

  HWND main = nullptr;
  if (!waitUntil([&] { return (main = FindWindowA(nullptr, caption.c_str())) != nullptr; }, kGiveUpMs)) return 1;
  DWORD processId = 0;
  GetWindowThreadProcessId(main, &processId);

  const double sent = counterMs();
  PostMessageA(main, WM_SYSCOMMAND, orvanta::kStatisticsCommand, 0);
  // Looked at every millisecond, not at the tests' pace: the time is the figure.
  HWND window = nullptr;
  int shown = 0;
  for (;;) {
    window = statisticsWindowOf(processId);
    shown = window ? rowsShown(window) : 0;
    if (window && (rows < 0 ? shown > 0 : shown == rows)) break;
    if (counterMs() - sent > kGiveUpMs) return 1;
    Sleep(1);
  }
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kGiveUpMs, &answer);
  const double openedMs = counterMs() - sent;

  RECT place{};
  GetWindowRect(window, &place);
  std::printf("opened-ms %.1f rows %d window %ld %ld %ld %ld\n", openedMs, shown, place.left, place.top,
              place.right - place.left, place.bottom - place.top);
  return 0;
}
