#pragma once
// The stand-in console's own messages to its frame window, by which a test does what the game's player and the
// game's timing do by hand: the console acts on them on its window thread, as on the user's mouse, so nothing of
// them is a message from outside to its boxes.

#include <windows.h>

namespace orvanta::test_support {

// wParam: start, lParam: end, as for EM_SETSEL. The console selects that stretch of its log, as the user's drag
// does (start == end puts the caret there); its next print replaces the selection.
inline constexpr UINT kSelectInLogMessage = WM_APP + 100;
// wParam: milliseconds. When the next Enter (WM_CHAR 13) sent from another thread or process reaches the input
// line, the console's window thread sleeps that long, then takes the line as usual. Once only.
inline constexpr UINT kStallAtNextEnterMessage = WM_APP + 101;

}  // namespace orvanta::test_support
