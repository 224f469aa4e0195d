#pragma once
// orvanta.exe started for a test, and moving the keyboard focus through a window's tab order.

#include <windows.h>

#include <string>

#include "harness/process.h"
#include "harness/scratch_folder.h"
#include "harness/standin_console.h"
#include "ui/control_roles.h"

namespace orvanta::harness {

inline constexpr const char* kMainWindowCaption = "Vexdal's Orvanta for Academy Mod v1.6";

// Starts the program from its folder, with arguments when given, and returns its main window once it shows;
// nullptr when it doesn't.
HWND startOrvanta(Process& program, const ScratchFolder& folder, const std::string& arguments = "");

// The main window's control that holds the field, or that is the button.
HWND controlOf(HWND mainWindow, Field field);
HWND controlOf(HWND mainWindow, Button button);

// Waits until the program's log box shows text: the program has read the console's log that far. False when it
// didn't.
bool waitUntilLogBoxShows(HWND program, const std::string& text);

// The line waitUntilWatching prints, which no rule answers.
inline constexpr const char* kWatchingLine = "-- the program is watching --";

// Prints kWatchingLine and waits until the program's log box shows it. A console the program sees for the first
// time has only its newest line taken as news, so a test waits for this before it prints what the program must
// examine. False when the line did not show.
bool waitUntilWatching(HWND program, StandinConsole& console);

// Presses Tab, one key at a time on the control that has the focus in window's thread, until target has the
// focus. Returns the number of presses, or -1 when target still lacks the focus after maxPresses.
int tabUntilFocused(HWND window, HWND target, int maxPresses);
// The operator's way to the controls below the main window's visible area: a click into the log box, then Tab
// until target has the focus. Returns the number of presses, or -1 when the click gave the log box no focus or
// target still lacks it after maxPresses.
int tabFromLogBoxUntilFocused(HWND mainWindow, HWND target, int maxPresses);

}  // namespace orvanta::harness
