#pragma once
// The program's only channel to the game: its console window's input line and log.

#include <cstddef>
#include <optional>
#include <string>

#include "console/typed_lines.h"
#include "console/window_messaging.h"

namespace orvanta {

inline constexpr const char* kConsoleClass = "JK2MP WinConsole";
inline constexpr const char* kEditClass = "edit";

struct ConsoleHandles {
  WindowHandle frame = 0;
  WindowHandle inputLine = 0;
  WindowHandle log = 0;
};

// The log as one read found it.
struct LogText {
  WindowHandle window = 0;  // the log control; 0 without a console
  std::string text;
};

enum class SubmitOutcome {
  Typed,      // the Enter went out: the console runs the line
  NotTyped,   // the console did not take it now; it may be typed again later
  NoConsole,  // there is nothing to type into
};

enum class RemovalOutcome {
  Removed,     // the stretch is gone from the log
  NotRemoved,  // the log is as it was, apart from what the game printed
  Unknown,     // either; the next read tells
};

// Looks the console up afresh for every operation. Every line it types is
// recorded in `typed`, so that its echoes are known.
class ConsoleBridge {
 public:
  ConsoleBridge(WindowMessaging& windows, TypedLines& typed) : windows_(windows), typed_(typed) {}

  ConsoleHandles locateConsole();
  // Frame and input line only (the log is not searched for).
  WindowHandle locateInputLine();
  // The whole text of the log, "" without a console; nullopt when the console
  // did not answer, so that a stalled console is never taken for an empty log.
  std::optional<LogText> readLog();
  // Sets the input line to line and presses Enter there.
  SubmitOutcome submitLine(const std::string& line);
  // The same, to an input line found earlier.
  SubmitOutcome submitTo(WindowHandle inputLine, const std::string& line);
  // Removes the first `length` characters of the log, and only them: the game
  // moves the selection to the end before each of its prints, so a print that
  // comes between the selection and the replacement makes the replacement
  // remove nothing instead of something unread.
  RemovalOutcome removeLogFront(std::size_t length);

  TypedLines& typed() { return typed_; }

 private:
  WindowMessaging& windows_;
  TypedLines& typed_;
};

}  // namespace orvanta
