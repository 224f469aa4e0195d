#pragma once
// The program's only channel to the game: its console window's input line and log.
// The log is only ever read: the game prints where the log's caret is, so any
// change made to it from outside would move the game's next prints.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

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

// A read asks for more than the log's length at the last read, which the game
// may have passed by printing since: an eighth more, and at least this.
inline constexpr std::size_t kReadRoom = 512;

// The log as one read found it.
struct LogText {
  WindowHandle frame = 0;   // the console it belongs to
  WindowHandle window = 0;  // the log control; 0 without a console
  std::string text;
};

enum class SubmitOutcome {
  Typed,      // the Enter went out: the console runs the line
  NotTyped,   // the console did not take it now; it may be typed again later
  NoConsole,  // there is nothing to type into
};

// Looks the console up afresh for every operation. Every line it types is
// recorded in `typed`, so that its echoes are known, and so is every answer the
// console gives, which settles when an Enter given up on has run.
class ConsoleBridge {
 public:
  ConsoleBridge(WindowMessaging& windows, TypedLines& typed) : windows_(windows), typed_(typed) {}

  ConsoleHandles locateConsole();
  // The logs of every console window open now.
  std::vector<WindowHandle> openLogs();
  // The input line of the console `frame`, or 0 once that console is gone.
  WindowHandle inputLineOf(WindowHandle frame);
  // The whole text of the log, in one snapshot, "" without a console; nullopt
  // when the console did not answer, so that a stalled console is never taken
  // for an empty log.
  std::optional<LogText> readLog();
  // Sets the input line to line and presses Enter there.
  SubmitOutcome submitLine(const std::string& line);
  // The same, to an input line found earlier. The Enter goes out only once the
  // line is in the input line: Enter on whatever else it holds (an older line,
  // the user's half-typed command) would run that instead.
  SubmitOutcome submitTo(WindowHandle inputLine, const std::string& line);

  TypedLines& typed() { return typed_; }

 private:
  WindowMessaging& windows_;
  TypedLines& typed_;
  std::size_t lastLength_ = 0;  // the log's length at the last read
};

}  // namespace orvanta
