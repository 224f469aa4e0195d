#pragma once
// The program's one message dispatch. Keys go through the dialog manager of the
// top-level window they are meant for, after that window's own key rules.

#include <windows.h>

namespace orvanta {

// A top-level window's own key rules, around those of the dialog manager.
class DialogKeyRules {
 public:
  virtual ~DialogKeyRules() = default;
  // Takes the keys that the window's own rules decide, before the dialog manager
  // sees them; true when the message was taken and must not be dispatched.
  virtual bool preTranslate(const MSG& message) = 0;
  // Runs after each message for this window has been handled.
  virtual void afterMessage() = 0;
};

void registerDialogKeyRules(HWND window, DialogKeyRules& rules);
void unregisterDialogKeyRules(HWND window);

void dispatchWindowMessage(MSG& message);
// Runs until WM_QUIT; returns its exit code.
int runMessageLoop();

}  // namespace orvanta
