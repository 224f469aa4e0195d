#pragma once
// Looking at and driving the windows of another process, as a user would: texts, focus, clicks and keys.
// Everything waits by polling (test_support/waiting.h).

#include <windows.h>

#include <string>
#include <vector>

#include "test_support/waiting.h"

namespace orvanta::harness {

// The visible top-level windows of process processId, in z-order.
std::vector<HWND> visibleTopLevelWindows(DWORD processId);
// The first visible top-level window of process processId with this caption, waiting for it to appear;
// nullptr after the timeout.
HWND waitForWindow(DWORD processId, const std::string& caption, DWORD timeoutMs = test_support::kPatientMs);

std::string classOf(HWND window);
// The window's text as the window itself gives it (WM_GETTEXT), the way to read another process's edit box.
std::string textOf(HWND window);
void setTextOf(HWND window, const std::string& text);
// The control's rectangle in the client coordinates of parent, in pixels.
RECT rectIn(HWND parent, HWND control);
// The control with the keyboard focus in the thread that owns window; nullptr when there is none.
HWND focusOf(HWND window);

// A button click as the button's own click message makes it; returns after the click has been handled.
void clickButton(HWND button);
// A left mouse click posted at the centre of the control, e.g. to put the focus into an edit box.
void clickAtCentre(HWND control);
// One key press (down and up) posted to target, to pass through the program's message loop like a real one.
void pressKey(HWND target, UINT virtualKey);
// The characters of text posted to target, one WM_CHAR each.
void typeText(HWND target, const std::string& text);

}  // namespace orvanta::harness
