#include "watcher/win32/regional.h"

#include <windows.h>

#include <optional>
#include <string_view>

namespace orvanta {

namespace {

// The text in the ANSI code page; characters it lacks become its default
// character, or make the result nullopt when exact is asked for.
std::optional<std::string> ansiText(std::wstring_view text, bool exact) {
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
  if (written != bytes || usedDefault) return std::nullopt;
  return result;
}

std::optional<std::wstring> localeText(LCTYPE type) {
  const int size = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, nullptr, 0);
  if (size <= 0) return std::nullopt;
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  const int written = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text.data(), size);
  if (written <= 0) return std::nullopt;
  text.resize(static_cast<std::size_t>(written - 1));
  return text;
}

// The locale's separator, "" when ANSI can't hold it, the default when the
// locale can't be read.
void takeSeparator(LCTYPE type, std::string& separator) {
  if (const std::optional<std::wstring> text = localeText(type)) {
    separator = ansiText(*text, true).value_or(std::string());
  }
}

}  // namespace

std::string Win32TimeOfDay::now() {
  const int size = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, nullptr, 0);
  if (size <= 0) return {};
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  const int written = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, text.data(), size);
  if (written <= 0) return {};
  text.resize(static_cast<std::size_t>(written - 1));
  return ansiText(text, false).value_or(std::string());
}

NumberFormat userNumberFormat() {
  NumberFormat format;
  takeSeparator(LOCALE_SDECIMAL, format.decimalSeparator);
  takeSeparator(LOCALE_STHOUSAND, format.groupSeparator);
  return format;
}

BracketReplacements ansiBracketReplacements() {
  BracketReplacements replacements;
  replacements.open = ansiText(L"\u00FB", false).value_or(replacements.open);
  replacements.close = ansiText(L"\u00FE", false).value_or(replacements.close);
  return replacements;
}

}  // namespace orvanta
