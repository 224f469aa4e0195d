/*
 * Converts UTF-16 text to ANSI in two passes, the first to measure and the second to fill a buffer
 * of that size; the two public functions differ only in whether a substituted character makes the
 * result nullopt.
 */
#include "watcher/win32/ansi_text.h"

#include <windows.h>

namespace orvanta {

namespace {

std::optional<std::string> converted(std::wstring_view text, bool exact) {
  // WideCharToMultiByte fails on a length of zero, so without this empty text would come back as
  // nullopt.
  if (text.empty()) return std::string();
  const int length = static_cast<int>(text.size());
  // A UTF-8 code page holds every character, and takes neither the best-fit
  // flag nor the default-character report.
  const bool checkDefault = exact && GetACP() != CP_UTF8;
  const DWORD flags = checkDefault ? WC_NO_BEST_FIT_CHARS : 0;
  const int bytes = WideCharToMultiByte(CP_ACP, flags, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::nullopt;
  std::string result(static_cast<std::size_t>(bytes), '\0');
  BOOL usedDefault = FALSE;
  const int written = WideCharToMultiByte(CP_ACP, flags, text.data(), length, result.data(), bytes, nullptr,
                                          checkDefault ? &usedDefault : nullptr);
  // usedDefault stays FALSE unless the report was asked for.
  if (written != bytes || usedDefault) return std::nullopt;
  return result;
}

}  // namespace

std::optional<std::string> ansiText(std::wstring_view text) { return converted(text, false); }

std::optional<std::string> exactAnsiText(std::wstring_view text) { return converted(text, true); }

}  // namespace orvanta
