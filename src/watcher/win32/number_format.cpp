#include "watcher/win32/number_format.h"

#include <windows.h>

#include <optional>
#include <string>

#include "watcher/win32/ansi_text.h"

namespace orvanta {

namespace {

std::optional<std::wstring> localeText(LCTYPE type) {
  const int size = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, nullptr, 0);
  if (size <= 0) return std::nullopt;
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  const int written = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text.data(), size);
  if (written <= 0) return std::nullopt;
  text.resize(static_cast<std::size_t>(written - 1));
  return text;
}

// The locale's separator, "" when ANSI can't hold it; left as it is when the
// locale can't be read.
void takeSeparator(LCTYPE type, std::string& separator) {
  if (const std::optional<std::wstring> text = localeText(type)) {
    separator = exactAnsiText(*text).value_or(std::string());
  }
}

}  // namespace

NumberFormat userNumberFormat() {
  NumberFormat format;
  takeSeparator(LOCALE_SDECIMAL, format.decimalSeparator);
  takeSeparator(LOCALE_STHOUSAND, format.groupSeparator);
  return format;
}

}  // namespace orvanta
