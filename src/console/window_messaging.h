#pragma once
// The window functions the console bridge is built on: lookup by class and the
// text messages, sent synchronously to a window of another process.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orvanta {

// Opaque 32-bit window handle; 0 means no window. Messages to 0 have no effect.
using WindowHandle = std::uint32_t;

// What became of a message that changes the other window. A send that was given
// up on while the other side still had it may take effect later, so it is told
// apart from one that never left.
enum class SendOutcome {
  Delivered,     // handled by the window
  NotDelivered,  // never reached it: no window, or the carrier was still busy
  Unknown,       // given up on after it left: it may yet be handled
};

// What became of a key that was to be pressed only on a given text.
struct GuardedPress {
  SendOutcome outcome = SendOutcome::NotDelivered;  // of the key; NotDelivered when it was not pressed
  bool textDiffered = false;  // the window held another text, so the key was not pressed
};

class WindowMessaging {
 public:
  virtual ~WindowMessaging() = default;
  // First top-level window of the class (compared without regard to case) after
  // the window `after` (0: from the first, the topmost), or 0.
  virtual WindowHandle findWindow(const char* className, WindowHandle after) = 0;
  // First direct child of parent of the class after the child `after` (0: from the first), or 0.
  virtual WindowHandle findChild(WindowHandle parent, WindowHandle after, const char* className) = 0;
  // WM_GETTEXTLENGTH; nullopt when the send failed (no window, hung, timed out).
  virtual std::optional<long> getTextLength(WindowHandle window) = 0;
  // WM_GETTEXT into a buffer of `capacity` characters (terminating NUL included);
  // the characters copied, or nullopt when the send failed.
  virtual std::optional<std::string> getText(WindowHandle window, std::size_t capacity) = 0;
  // WM_SETTEXT with a NUL-terminated ANSI copy of text.
  virtual SendOutcome setText(WindowHandle window, const std::string& text) = 0;
  // WM_CHAR with the character code.
  virtual SendOutcome sendChar(WindowHandle window, unsigned code) = 0;
  // WM_GETTEXT and, only when the window holds exactly `expected`, WM_CHAR with
  // the code at once after it: the window's own thread may take another
  // program's key between the two, but nothing of this program's comes between.
  virtual GuardedPress sendCharIfText(WindowHandle window, const std::string& expected, unsigned code) = 0;
  // EM_SETSEL from start to end; equal ones place the caret, and a position
  // beyond the text is its end.
  virtual SendOutcome setSelection(WindowHandle window, long start, long end) = 0;
  // EM_REPLACESEL: text in place of the selection, the caret after it.
  virtual SendOutcome replaceSelection(WindowHandle window, const std::string& text) = 0;
};

}  // namespace orvanta
