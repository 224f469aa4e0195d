#pragma once
// Keys pressed while Ctrl is held. A posted key message does not change the key state that the receiving
// thread reads with GetKeyState, so the state is set in that thread's input, shared for the moment.

#include <windows.h>

#include <functional>

namespace orvanta::harness {

// Ctrl down, one press of virtualKey posted to target; Ctrl goes up once handled() holds (or after the
// timeout), since nothing else tells when the target's thread has taken the press. False after the timeout.
bool pressKeyWithControl(HWND target, UINT virtualKey, const std::function<bool()>& handled);

}  // namespace orvanta::harness
