/*
 * Gets the user's local time as text from the system and converts it to ANSI.
 */
#include "watcher/win32/time_of_day.h"

#include <windows.h>

#include "watcher/win32/ansi_text.h"

namespace orvanta {

std::string Win32TimeOfDay::now() {
  const int size = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, nullptr, 0);
  if (size <= 0) return {};
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  const int written = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, text.data(), size);
  if (written <= 0) return {};
  // The count includes the closing zero: "9:05" comes back as 5 and is cut to 4.
  text.resize(static_cast<std::size_t>(written - 1));
  return ansiText(text).value_or(std::string());
}

}  // namespace orvanta
