#include "harness/settings_registry.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvanta::harness {

namespace {
const std::string kSettingsKey = "Software\\Skarvel";
}

void clearSettings() {
  const LONG status = RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey.c_str());
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) ADD_FAILURE() << "cannot clear the settings";
}

std::optional<StoredValue> storedSetting(const std::string& section, const std::string& key) {
  HKEY sectionKey = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, (kSettingsKey + "\\" + section).c_str(), 0, KEY_QUERY_VALUE, &sectionKey) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  StoredValue value;
  DWORD size = 0;
  std::optional<StoredValue> result;
  if (RegQueryValueExA(sectionKey, key.c_str(), nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
    std::vector<char> bytes(size + 1, '\0');
    if (RegQueryValueExA(sectionKey, key.c_str(), nullptr, &value.type, reinterpret_cast<BYTE*>(bytes.data()),
                         &size) == ERROR_SUCCESS) {
      value.data.assign(bytes.data(), size);
      const bool isText = value.type == REG_SZ || value.type == REG_EXPAND_SZ;
      if (isText && !value.data.empty() && value.data.back() == '\0') value.data.pop_back();
      result = value;
    }
  }
  RegCloseKey(sectionKey);
  return result;
}

void storeSetting(const std::string& section, const std::string& key, const std::string& text) {
  const LONG status = RegSetKeyValueA(HKEY_CURRENT_USER, (kSettingsKey + "\\" + section).c_str(), key.c_str(),
                                      REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
  if (status != ERROR_SUCCESS) ADD_FAILURE() << "cannot store " << section << "\\" << key;
}

}  // namespace orvanta::harness
