/*
 * Hands a finished text to the clipboard or to a file. Both ways return whether the text arrived
 * and tell of a failed write themselves, so a caller needs no message of its own. A save dialog
 * that ends without a chosen name returns false with no message.
 */
#include "ui/win32/list_export.h"

#include <commdlg.h>

#include <cstring>
#include <string>

namespace orvanta {
namespace {

constexpr const char* kMessageCaption = "Statistics";

void tell(HWND owner, const std::string& message) {
  MessageBoxA(owner, message.c_str(), kMessageCaption, MB_OK | MB_ICONERROR);
}

// An existing file is emptied before the write. Success takes the write, the close and the full
// byte count together.
bool writeWholeFile(const char* path, std::string_view text) {
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL wrote = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  const BOOL closed = CloseHandle(file);
  return wrote && closed && written == text.size();
}

}  // namespace

bool putOnClipboard(HWND owner, std::string_view text) {
  // One byte more for the NUL that ends CF_TEXT: a text of 10 bytes takes 11. SetClipboardData
  // needs movable memory.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  char* bytes = memory ? static_cast<char*>(GlobalLock(memory)) : nullptr;
  if (bytes) {
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    GlobalUnlock(memory);
  }
  bool placed = false;
  if (bytes && OpenClipboard(owner)) {
    // Once placed, the memory is the clipboard's.
    placed = EmptyClipboard() && SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
  }
  if (!placed) {
    // The clipboard did not take the memory, so it is still ours to free.
    if (memory) GlobalFree(memory);
    tell(owner, "The list could not be put on the clipboard.");
  }
  return placed;
}

bool saveAsFile(HWND owner, std::string_view text, const char* fileName) {
  char path[MAX_PATH] = {};
  // The dialog shows this buffer as its suggestion and writes the chosen path back into it.
  lstrcpynA(path, fileName, MAX_PATH);
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = "CSV files (*.csv)\0*.csv\0All files (*.*)\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = "csv";
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetSaveFileNameA(&dialog)) return false;
  if (writeWholeFile(path, text)) return true;
  tell(owner, std::string("The list could not be written to ") + path + ".");
  return false;
}

}  // namespace orvanta
