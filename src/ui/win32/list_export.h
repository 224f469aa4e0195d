#pragma once
// The statistics list taken out of the program: on the clipboard as text, or written to a file the user picks in
// the standard save dialog. A failure is told in a message box over the owner window.

#include <windows.h>

#include <string_view>

namespace orvanta {

// The text as CF_TEXT (ANSI) in place of what the clipboard held.
bool putOnClipboard(HWND owner, std::string_view text);

// Asks where to save, suggesting fileName and asking before a file is replaced, then writes the text there. False
// when the user cancelled or the file could not be written.
bool saveAsFile(HWND owner, std::string_view text, const char* fileName);

}  // namespace orvanta
