#include "ui/win32/message_loop.h"

#include <algorithm>
#include <vector>

namespace orvanta {
namespace {

struct Registration {
  HWND window;
  DialogKeyRules* rules;
};

// Everything runs on the one window thread, so a plain list will do.
std::vector<Registration>& registrations() {
  static std::vector<Registration> list;
  return list;
}

DialogKeyRules* rulesFor(HWND window) {
  for (const Registration& entry : registrations()) {
    if (entry.window == window) return entry.rules;
  }
  return nullptr;
}

}  // namespace

void registerDialogKeyRules(HWND window, DialogKeyRules& rules) {
  unregisterDialogKeyRules(window);
  registrations().push_back({window, &rules});
}

void unregisterDialogKeyRules(HWND window) {
  auto& list = registrations();
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Registration& r) { return r.window == window; }),
             list.end());
}

void dispatchWindowMessage(MSG& message) {
  // Timer ticks and repaints are most of the traffic and never keys or focus
  // moves: they go straight to their window, without the look-up of its root
  // window and the dialog manager, each a round trip to the Wine server.
  if (message.message == WM_TIMER || message.message == WM_PAINT) {
    DispatchMessageA(&message);
    return;
  }
  HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  DialogKeyRules* rules = root ? rulesFor(root) : nullptr;
  if (!rules) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
    return;
  }
  if (!rules->preTranslate(message) && !IsDialogMessageA(root, &message)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // The window may have gone while the message was handled (the Options dialog closed).
  if (DialogKeyRules* still = rulesFor(root)) still->afterMessage();
}

int runMessageLoop() {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) return 1;
    dispatchWindowMessage(message);
  }
}

}  // namespace orvanta
