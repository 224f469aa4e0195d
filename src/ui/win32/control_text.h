#pragma once
// Reading and writing a control's text in ANSI, keeping a multi-line box's view.

#include <windows.h>

#include <string>
#include <string_view>

namespace orvanta {

std::string controlText(HWND control);

// Replaces the text. A multi-line edit box keeps the user's selection and scroll
// position when they had scrolled away from the end, and follows the end otherwise.
void replaceControlText(HWND control, std::string_view text);

// Adds text at the end of an edit box without rewriting what is there, with the
// same view rule as replaceControlText.
void appendEditText(HWND edit, std::string_view text);

}  // namespace orvanta
