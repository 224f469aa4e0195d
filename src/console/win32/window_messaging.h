#pragma once
// The window functions of user32, with every send carried by a worker thread so
// that a console that stops responding cannot freeze the program's own window.

#include <chrono>
#include <memory>

#include "console/window_messaging.h"

namespace orvanta {

class Win32WindowMessaging : public WindowMessaging {
 public:
  static constexpr std::chrono::milliseconds kDefaultReplyTimeout{250};

  // A send whose answer has not come back within replyTimeout is given up on
  // (Unknown: the console may still handle it), and every later send fails at
  // once (NotDelivered) until the worker has finished it.
  explicit Win32WindowMessaging(std::chrono::milliseconds replyTimeout = kDefaultReplyTimeout);
  ~Win32WindowMessaging() override;
  Win32WindowMessaging(const Win32WindowMessaging&) = delete;
  Win32WindowMessaging& operator=(const Win32WindowMessaging&) = delete;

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
  class Courier;
  std::unique_ptr<Courier> courier_;
};

}  // namespace orvanta
