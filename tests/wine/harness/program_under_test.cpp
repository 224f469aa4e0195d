#include "harness/program_under_test.h"

#include "harness/window_driver.h"

namespace orvanta::harness {

HWND startOrvanta(Process& program, const ScratchFolder& folder, const std::string& arguments) {
  program = Process::start(folder.orvantaExe(), arguments, folder.path);
  return program.started() ? waitForWindow(program.id(), kMainWindowCaption) : nullptr;
}

int tabUntilFocused(HWND window, HWND target, int maxPresses) {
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

}  // namespace orvanta::harness
