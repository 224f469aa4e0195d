#include "app/win32/registry_settings.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace orvanta {

RegistrySettings::RegistrySettings(std::string applicationName) : applicationName_(std::move(applicationName)) {}

std::string RegistrySettings::sectionKey(const std::string& section) const {
  return "Software\\" + applicationName_ + "\\" + section;
}

std::optional<std::string> RegistrySettings::readSetting(const std::string& section, const std::string& key) {
  const std::string path = sectionKey(section);
  std::vector<char> buffer(256);
  for (;;) {
    DWORD size = static_cast<DWORD>(buffer.size());
    const LONG status =
        RegGetValueA(HKEY_CURRENT_USER, path.c_str(), key.c_str(), RRF_RT_REG_SZ, nullptr, buffer.data(), &size);
    if (status == ERROR_SUCCESS) {
      // The size counts the terminating NUL that RegGetValueA guarantees.
      std::string value(buffer.data(), size);
      return value.substr(0, value.find('\0'));
    }
    // A missing section is a missing key: nothing has been stored yet.
    if (status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND) return std::string();
    // The value may have grown between the size query and the read; ask again.
    if (status != ERROR_MORE_DATA) return std::nullopt;
    buffer.resize(size > buffer.size() ? size : buffer.size() * 2);
  }
}

bool RegistrySettings::writeSetting(const std::string& section, const std::string& key, const std::string& text) {
  const DWORD bytes = static_cast<DWORD>(text.size() + 1);
  return RegSetKeyValueA(HKEY_CURRENT_USER, sectionKey(section).c_str(), key.c_str(), REG_SZ, text.c_str(), bytes) ==
         ERROR_SUCCESS;
}

}  // namespace orvanta
