#pragma once
// The game's console window as the programs that drive it from outside find it: a top-level window of the
// game's class whose first two "edit" children are its input line and its log. The stand-in console is one,
// with a third box of its own after them, its print box.

#include <windows.h>

#include <string>

namespace orvanta::test_support {

inline constexpr const char* kConsoleWindowClass = "JK2MP WinConsole";

// The console's edit boxes, in the order it creates them.
enum class ConsoleBox { InputLine, Log, PrintBox };

// That box of console; nullptr when there is no console or no such box.
HWND consoleBox(HWND console, ConsoleBox box);

// The console's boxes take their text on Enter, as the game takes a line the player typed.
void pressEnter(HWND box);
// The line put into the box, then Enter.
void enterLine(HWND box, const std::string& line);

}  // namespace orvanta::test_support
