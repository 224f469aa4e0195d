#include "ui/win32/message_loop.h"

#include <algorithm>
#include <vector>

namespace orvanta {
namespace {

struct Registration {
  HWND window;
  DialogWindow* dialog;
};

// Everything runs on the one window thread, so a plain list will do.
std::vector<Registration>& registrations() {
  static std::vector<Registration> list;
  return list;
}

DialogWindow* dialogFor(HWND window) {
  for (const Registration& entry : registrations()) {
    if (entry.window == window) return entry.dialog;
  }
  return nullptr;
}

}  // namespace

void registerDialogWindow(HWND window, DialogWindow& dialog) {
  unregisterDialogWindow(window);
  registrations().push_back({window, &dialog});
}

void unregisterDialogWindow(HWND window) {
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
  DialogWindow* dialog = root ? dialogFor(root) : nullptr;
  if (!dialog) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
    return;
  }
  if (!dialog->preTranslate(message) && !IsDialogMessageA(root, &message)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // The window may have gone while the message was handled (the Options dialog closed).
  if (DialogWindow* still = dialogFor(root)) still->afterMessage();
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
