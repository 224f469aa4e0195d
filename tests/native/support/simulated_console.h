#pragma once
// A stand-in for the game's console window, behind the window functions the
// console bridge uses: a frame of the console class holding an input line and a
// log. Enter on the input line runs the command: it is recorded and echoed to
// the log, as the game does. The game prints as the real one does: where the
// log's caret is, over any selection, leaving the caret after what it printed;
// after kLogLimit characters printed since it last began afresh, it puts the
// print in place of its whole log.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/window_messaging.h"
#include "standin_console/console_text.h"

namespace orvanta::testing {

class SimulatedConsole : public WindowMessaging {
 public:
  enum class Layout {
    Absent,   // no game running
    OneEdit,  // a frame with a single edit child: the input line only
    Full,     // input line and log
  };

  // As the stand-in console's window, the same rule.
  static constexpr std::size_t kLogLimit = standin::PrintBudget::kLimit;

  explicit SimulatedConsole(Layout layout = Layout::Full);

  // Opens a console window (after any already open); its handles replace frame,
  // inputLine and log below. Closing removes it: its handles stop working.
  void open(Layout layout = Layout::Full);
  void close();
  // Any other window, for lookups that must pass it over.
  WindowHandle addWindow(std::string className, WindowHandle parent = 0);
  // The user brings the console `frame` to the top: top-level lookups find it first.
  void raise(WindowHandle frame);

  // The game prints into the log (of the console opened last, unless given).
  void print(std::string_view text);
  void print(std::string_view text, WindowHandle intoLog);
  // The user clicks (start == end) or drags in the log: the game's next print goes there.
  void selectInLog(std::size_t start, std::size_t end);
  // The console's Clear button: the log is emptied; what was printed still counts towards its limit.
  void clearLog();
  // The user types keys into the input line, at its caret, over any selection.
  void userTypes(std::string_view keys);
  std::string logText() const { return textOf(log); }
  std::string inputText() const { return textOf(inputLine); }
  std::string textOf(WindowHandle window) const;

  // The console stalls at a message, after handling `handledFirst` more: that
  // message is handled only at release(), and its sender hears nothing back in
  // time (Unknown, or no text); until then every message fails at once, as when
  // the carrier is still busy.
  void stallAtNextMessage(int handledFirst = 0) { stallAfter_ = handledFirst; }
  void release();
  // After `handledFirst` more messages, one message never reaches the console
  // (as when the carrier is still busy); the ones after it do.
  void dropNextMessage(int handledFirst = 0) { dropAfter_ = handledFirst; }

  // The commands the console ran, in order.
  std::vector<std::string> transcript;
  // Every send fails (the window hangs): lengths and texts are nullopt, nothing changes.
  bool sendsFail = false;
  // Runs when the log's text is asked for, before it is copied: the game prints meanwhile.
  std::function<void()> beforeLogCopy;
  // Runs after a command has been echoed, to let the game answer it.
  std::function<void(const std::string&)> onCommand;
  // Runs after every message the console handled, so the game can print
  // between any two of them.
  std::function<void()> afterEachMessage;
  // Lookups of the console find nothing, though its windows are still there.
  bool hiddenFromLookups = false;
  // Top-level lookups made so far (findWindow calls), each a round trip to the
  // window system on the real desktop.
  int topLevelLookups = 0;
  // Messages sent to a log so far (length queries and copies), each a round trip to another process.
  int logMessages = 0;

  WindowHandle frame = 0;
  WindowHandle inputLine = 0;
  WindowHandle log = 0;

  // WindowMessaging
  WindowHandle findWindow(const char* className, WindowHandle after) override;
  WindowHandle findChild(WindowHandle parent, WindowHandle after, const char* className) override;
  std::optional<long> getTextLength(WindowHandle window) override;
  std::optional<std::string> getText(WindowHandle window, std::size_t capacity) override;
  SendOutcome setText(WindowHandle window, const std::string& text) override;
  SendOutcome sendChar(WindowHandle window, unsigned code) override;
  GuardedPress sendCharIfText(WindowHandle window, const std::string& expected, unsigned code) override;
  SendOutcome setSelection(WindowHandle window, long start, long end) override;
  SendOutcome replaceSelection(WindowHandle window, const std::string& text) override;

 private:
  struct Window {
    std::string className;
    WindowHandle parent = 0;
    std::string text;
    std::size_t selectionStart = 0;
    std::size_t selectionEnd = 0;
    standin::PrintBudget printed;  // a log's count towards kLogLimit
    bool runsCommands = false;  // an input line
    WindowHandle echoLog = 0;   // where an input line echoes what it runs
  };
  // How a message fared: handled now, handled later (stalled), or not at all.
  enum class Delivery { Now, Later, Never };
  Delivery deliver(WindowHandle window, std::function<void(Window&)> handle, bool reads = false);
  void press(Window& window, unsigned code);
  static void replaceSelection(Window& window, std::string_view text);
  SendOutcome outcome(Delivery delivery) const;

  std::map<WindowHandle, Window> windows_;  // handles grow, so the map keeps creation order
  std::vector<WindowHandle> raised_;        // top-level windows brought to the top, the topmost last
  WindowHandle nextHandle_ = 0x100;
  std::optional<int> stallAfter_;
  std::optional<int> dropAfter_;
  std::function<void()> stalled_;  // the message held back, with its handling
};

}  // namespace orvanta::testing
