#pragma once
// The program's only channel to the game: its console window's input line and log.

#include <string>

#include "console/window_messaging.h"

namespace orvanta {

inline constexpr const char* kConsoleClass = "JK2MP WinConsole";
inline constexpr const char* kEditClass = "edit";

struct ConsoleHandles {
  WindowHandle frame = 0;
  WindowHandle inputLine = 0;
  WindowHandle log = 0;
};

// Keeps nothing between calls: every operation looks the console up afresh.
class ConsoleBridge {
 public:
  explicit ConsoleBridge(WindowMessaging& windows) : windows_(windows) {}

  ConsoleHandles locateConsole();
  // Frame and input line only (the log is not searched for).
  WindowHandle locateInputLine();
  // The whole text of the log; "" without a console.
  std::string readLog();
  // Sets the input line to line and presses Enter there.
  void submitLine(const std::string& line);
  // The same, to an input line found earlier in this tick.
  void submitTo(WindowHandle inputLine, const std::string& line);
  void clearLog();

 private:
  WindowMessaging& windows_;
};

}  // namespace orvanta
