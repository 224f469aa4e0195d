/*
 * Reads and writes string and number values in subkeys of one key under HKEY_CURRENT_USER, one
 * subkey to a section. Deleting and storing hold the interruption lock while they change the
 * registry; reading takes no lock. A failed change is recorded as a test failure and the test goes
 * on, while a failed read gives an empty result.
 */
#include "harness/settings_registry.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "harness/interruption.h"

namespace orvanta::harness {

namespace {
const std::string kSettingsKey = "Software\\Skarvel";
}

void clearSettings() {
  const std::lock_guard<std::mutex> hold(interruptionLock());
  const LONG status = RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey.c_str());
  // A key that isn't there counts as cleared, so clearing twice in a row is fine.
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
  // Asked without a buffer, the call gives only the type and the size in bytes; the second call
  // fetches the data.
  if (RegQueryValueExA(sectionKey, key.c_str(), nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
    // The extra byte keeps the buffer pointer valid for a value of size 0; size itself still
    // leaves it out.
    std::vector<char> bytes(size + 1, '\0');
    if (RegQueryValueExA(sectionKey, key.c_str(), nullptr, &value.type, reinterpret_cast<BYTE*>(bytes.data()),
                         &size) == ERROR_SUCCESS) {
      value.data.assign(bytes.data(), size);
      const bool isText = value.type == REG_SZ || value.type == REG_EXPAND_SZ;
      // Drops one NUL at most: the four bytes of "250" and its NUL become "250", and text stored
      // without a NUL stays whole.
      if (isText && !value.data.empty() && value.data.back() == '\0') value.data.pop_back();
      result = value;
    }
  }
  RegCloseKey(sectionKey);
  return result;
}

std::string storedText(const std::string& section, const std::string& key) {
  const std::optional<StoredValue> value = storedSetting(section, key);
  return value ? value->data : "<missing>";
}

namespace {

void storeValue(const std::string& section, const std::string& key, DWORD type, const void* data, DWORD size) {
  const std::lock_guard<std::mutex> hold(interruptionLock());
  const LONG status =
      RegSetKeyValueA(HKEY_CURRENT_USER, (kSettingsKey + "\\" + section).c_str(), key.c_str(), type, data, size);
  if (status != ERROR_SUCCESS) ADD_FAILURE() << "cannot store " << section << "\\" << key;
}

}  // namespace

void storeSetting(const std::string& section, const std::string& key, const std::string& text) {
  // The size of a REG_SZ value counts its NUL, which c_str() provides.
  storeValue(section, key, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

void storeNumberSetting(const std::string& section, const std::string& key, DWORD number) {
  storeValue(section, key, REG_DWORD, &number, sizeof number);
}

}  // namespace orvanta::harness
