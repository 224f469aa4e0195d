/*
 * Sends a Ctrl chord to a window that another thread owns: it joins that thread's input, marks
 * Ctrl as down in the key state they then share, posts the keys, waits for the caller's condition
 * and undoes it all in reverse.
 */
#include "harness/key_chord.h"

#include <gtest/gtest.h>

#include "harness/window_driver.h"
#include "test_support/waiting.h"

namespace orvanta::harness {

namespace {

void setControlKey(bool down) {
  BYTE keys[256] = {};
  // Read first, because SetKeyboardState replaces all 256 entries.
  GetKeyboardState(keys);
  const BYTE state = down ? 0x80 : 0x00;
  keys[VK_CONTROL] = keys[VK_LCONTROL] = state;
  SetKeyboardState(keys);
}

}  // namespace

bool pressKeyWithControl(HWND target, UINT virtualKey, const std::function<bool()>& handled) {
  const DWORD self = GetCurrentThreadId();
  const DWORD owner = GetWindowThreadProcessId(target, nullptr);
  if (!AttachThreadInput(self, owner, TRUE)) {
    ADD_FAILURE() << "cannot share the key state with the target's thread";
    return false;
  }
  setControlKey(true);
  const LPARAM controlScan = static_cast<LPARAM>(MapVirtualKeyA(VK_CONTROL, MAPVK_VK_TO_VSC)) << 16;
  PostMessageA(target, WM_KEYDOWN, VK_CONTROL, controlScan | 1);
  pressKey(target, virtualKey);
  const bool done = test_support::waitUntil(handled);
  // 3 << 30 sets bits 30 and 31: was down, now released.
  PostMessageA(target, WM_KEYUP, VK_CONTROL, controlScan | 1 | (LPARAM{3} << 30));
  setControlKey(false);
  AttachThreadInput(self, owner, FALSE);
  return done;
}

}  // namespace orvanta::harness
