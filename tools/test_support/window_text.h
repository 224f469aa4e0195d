#pragma once
// A window's text as GetWindowTextA gives it: a window of this process answers the message; of another process,
// it is the caption that the window system holds, read without a message, so a hung window can't block it.

#include <windows.h>

#include <string>

namespace orvanta::test_support {

std::string windowText(HWND window);

}  // namespace orvanta::test_support
