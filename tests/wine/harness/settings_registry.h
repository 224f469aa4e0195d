#pragma once
// The program's settings as the registry holds them: HKCU\Software\Skarvel\<section>, one value per key. The
// player's own are set aside while the tests run (player_settings_guard.cpp).

#include <windows.h>

#include <optional>
#include <string>

namespace orvanta::harness {

struct StoredValue {
  DWORD type = REG_NONE;
  std::string data;  // the bytes without the terminating NUL of a string value
};

// Deletes every stored setting, so the next start is a first start.
void clearSettings();
// The value as stored, or nullopt when the section or key is missing.
std::optional<StoredValue> storedSetting(const std::string& section, const std::string& key);
// The stored bytes of any kind, or "<missing>", to compare with what a setting must hold.
std::string storedText(const std::string& section, const std::string& key);
// Stores text as REG_SZ, as the program does.
void storeSetting(const std::string& section, const std::string& key, const std::string& text);
// Stores a number as REG_DWORD, as another tool may have.
void storeNumberSetting(const std::string& section, const std::string& key, DWORD number);

}  // namespace orvanta::harness
