#pragma once
// The program's only channel to the game: its console window's input line and log.
// The log is only ever read: the game prints where the log's caret is, so any
// change made to it from outside would move the game's next prints.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "console/command_pacer.h"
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
// may have passed by printing since: more in proportion to that length, and at
// least this.
inline constexpr std::size_t kReadRoom = 512;

// The log as one read found it.
struct LogText {
  WindowHandle frame = 0;   // the console it belongs to
  WindowHandle window = 0;  // the log control; 0 without a console
  std::string text;
};

enum class SubmitOutcome {
  Typed,       // the Enter went out: the console runs the line
  NotTyped,    // the console did not take it now; it may be typed again later
  UserTyping,  // the input line holds the user's own typing, left as it was; later, perhaps
  NoConsole,   // there is nothing to type into
};

// Looks the console up afresh for every operation. Every line it types is
// recorded in `typed`, so that its echoes are known, and every line it types and
// every answer the console gives go to `pacer`, which settles when the next may go.
class ConsoleBridge {
 public:
  ConsoleBridge(WindowMessaging& windows, TypedLines& typed, CommandPacer& pacer)
      : windows_(windows), typed_(typed), pacer_(pacer) {}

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
  // The same, to an input line found earlier. The user's typing is never
  // overwritten: the line goes only into an input line that is empty or holds
  // what this program left there. And Enter is pressed only on the line exactly:
  // keys the user typed after it went in are taken out of it again and left to
  // the user in the input line, and the line waits.
  SubmitOutcome submitTo(WindowHandle inputLine, const std::string& line);

 private:
  std::optional<std::string> inputLineText(WindowHandle inputLine);
  void giveBackUsersKeys(WindowHandle inputLine, const std::string& line);

  WindowMessaging& windows_;
  TypedLines& typed_;
  CommandPacer& pacer_;
  std::size_t lastLength_ = 0;  // the log's length at the last read
  // A line this program put into an input line and has not seen entered: a later
  // line may take its place.
  struct LeftInInputLine {
    WindowHandle inputLine = 0;
    std::string text;
  } left_;
};

}  // namespace orvanta
