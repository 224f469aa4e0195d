/*
 * Starts the program and drives its main window from outside, finding controls by their ids and
 * polling until the window shows the effect of each action.
 */
#include "harness/program_under_test.h"

#include "harness/window_driver.h"
#include "test_support/waiting.h"
#include "ui/main_window_form.h"

namespace orvanta::harness {

using test_support::waitUntil;

HWND startOrvanta(Process& program, const ScratchFolder& folder, const std::string& arguments) {
  // Handed to the caller's object before the wait, so the program is still stopped with it when no
  // window appears.
  program = Process::start(folder.orvantaExe(), arguments, folder.path);
  return program.started() ? waitForWindow(program.id(), kMainWindowCaption) : nullptr;
}

HWND controlOf(HWND mainWindow, Field field) { return GetDlgItem(mainWindow, controlIdOf(field)); }
HWND controlOf(HWND mainWindow, Button button) { return GetDlgItem(mainWindow, controlIdOf(button)); }

bool waitUntilLogBoxShows(HWND program, const std::string& text) {
  // The text is read anew at each poll and may stand anywhere in it, so a text already in the box
  // counts at once.
  return waitUntil([&] { return textOf(controlOf(program, Field::ConsoleLog)).find(text) != std::string::npos; });
}

bool waitUntilWatching(HWND program, StandinConsole& console) {
  console.print(kWatchingLine);
  return waitUntilLogBoxShows(program, kWatchingLine);
}

int tabUntilFocused(HWND window, HWND target, int maxPresses) {
  // The bound is inclusive so that the focus is checked once more after the last press: with
  // maxPresses 3 there are up to four checks and three presses, and 0 means the target already had
  // the focus.
  for (int presses = 0; presses <= maxPresses; ++presses) {
    HWND focus = focusOf(window);
    if (focus == target) return presses;
    if (focus == nullptr || presses == maxPresses) break;
    pressKey(focus, VK_TAB);
    // The next press goes to wherever this one put the focus.
    if (!waitUntil([&] { return focusOf(window) != focus; })) break;
  }
  return -1;
}

int tabFromLogBoxUntilFocused(HWND mainWindow, HWND target, int maxPresses) {
  HWND log = controlOf(mainWindow, Field::ConsoleLog);
  clickAtCentre(log);
  // Tabbing starts only once the log box has the focus; otherwise the presses would be counted
  // from some other control.
  if (!waitUntil([&] { return focusOf(mainWindow) == log; })) return -1;
  return tabUntilFocused(mainWindow, target, maxPresses);
}

}  // namespace orvanta::harness
