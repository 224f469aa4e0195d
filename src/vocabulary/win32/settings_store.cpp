#include "vocabulary/win32/settings_store.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {

namespace {

// The value's bytes as the program takes them, by the value's kind.
StoredSetting settingOf(DWORD type, const std::vector<char>& bytes, DWORD size) {
  switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
      // Up to the first NUL, where a well-formed string ends; a string stored without one ends with its bytes.
      std::string value(bytes.data(), size);
      return StoredSetting::ofText(value.substr(0, value.find('\0')));
    }
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN: {
      if (size != sizeof(std::uint32_t)) break;
      std::uint32_t number = 0;
      std::memcpy(&number, bytes.data(), sizeof number);  // little-endian, as Windows is
      if (type == REG_DWORD_BIG_ENDIAN) {
        number = (number >> 24) | ((number >> 8) & 0xFF00u) | ((number << 8) & 0xFF0000u) | (number << 24);
      }
      return StoredSetting::ofText(std::to_string(number));
    }
    case REG_QWORD: {
      if (size != sizeof(std::uint64_t)) break;
      std::uint64_t number = 0;
      std::memcpy(&number, bytes.data(), sizeof number);
      return StoredSetting::ofText(std::to_string(number));
    }
    default:
      break;
  }
  return StoredSetting::notText();
}

}  // namespace

RegistrySettings::RegistrySettings(std::string applicationName) : applicationName_(std::move(applicationName)) {}

std::string RegistrySettings::sectionKey(const std::string& section) const {
  return "Software\\" + applicationName_ + "\\" + section;
}

StoredSetting RegistrySettings::readSetting(const std::string& section, const std::string& key) {
  HKEY opened = nullptr;
  LONG status = RegOpenKeyExA(HKEY_CURRENT_USER, sectionKey(section).c_str(), 0, KEY_QUERY_VALUE, &opened);
  if (status == ERROR_SUCCESS) {
    std::vector<char> buffer(256);
    DWORD size = 0;
    DWORD type = REG_NONE;
    do {
      size = static_cast<DWORD>(buffer.size());
      // Unlike RegGetValueA, this takes a value of any kind and expands nothing.
      status = RegQueryValueExA(opened, key.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
      // The value may have grown between the size query and the read; ask again.
      if (status == ERROR_MORE_DATA) buffer.resize(size > buffer.size() ? size : buffer.size() * 2);
    } while (status == ERROR_MORE_DATA);
    RegCloseKey(opened);
    if (status == ERROR_SUCCESS) return settingOf(type, buffer, size);
  }
  // A missing section is a missing key: nothing has been stored yet.
  if (status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND) return StoredSetting::ofText({});
  return StoredSetting::unreadable();
}

bool RegistrySettings::writeSetting(const std::string& section, const std::string& key, const std::string& text) {
  const DWORD bytes = static_cast<DWORD>(text.size() + 1);
  return RegSetKeyValueA(HKEY_CURRENT_USER, sectionKey(section).c_str(), key.c_str(), REG_SZ, text.c_str(), bytes) ==
         ERROR_SUCCESS;
}

}  // namespace orvanta
