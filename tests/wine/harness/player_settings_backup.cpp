#include "harness/player_settings_backup.h"

#include <windows.h>

namespace orvanta::harness {

namespace {

constexpr const char* kSettingsKey = "Software\\Skarvel";
constexpr const char* kBackupKey = "Software\\Skarvel.orvanta-test-backup";
constexpr const char* kCopyKey = "Software\\Skarvel.orvanta-test-backup\\settings";
// Values of the backup key. The copy counts only once "complete" is there: a run killed while copying never
// touched the settings, and its partial copy must not replace them.
constexpr const char* kCompleteValue = "complete";
constexpr const char* kHadSettingsValue = "had settings";

bool keyExists(const char* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

bool deleteTree(const char* path) {
  const LONG status = RegDeleteTreeA(HKEY_CURRENT_USER, path);
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

// The whole tree at from, values and subkeys, into the key at to, created when missing.
bool copyTree(const char* from, const char* to) {
  HKEY target = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, to, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &target, nullptr) !=
      ERROR_SUCCESS) {
    return false;
  }
  const bool copied = RegCopyTreeA(HKEY_CURRENT_USER, from, target) == ERROR_SUCCESS;
  RegCloseKey(target);
  return copied;
}

bool flagSet(const char* name) {
  DWORD flag = 0;
  DWORD size = sizeof flag;
  return RegGetValueA(HKEY_CURRENT_USER, kBackupKey, name, RRF_RT_REG_DWORD, nullptr, &flag, &size) ==
             ERROR_SUCCESS &&
         flag == 1;
}

bool setFlag(const char* name, bool on) {
  const DWORD flag = on ? 1 : 0;
  return RegSetKeyValueA(HKEY_CURRENT_USER, kBackupKey, name, REG_DWORD, &flag, sizeof flag) == ERROR_SUCCESS;
}

}  // namespace

bool setPlayerSettingsAside() {
  if (!putPlayerSettingsBack()) return false;
  const bool hadSettings = keyExists(kSettingsKey);
  if (setFlag(kHadSettingsValue, hadSettings) && (!hadSettings || copyTree(kSettingsKey, kCopyKey)) &&
      setFlag(kCompleteValue, true)) {
    return true;
  }
  deleteTree(kBackupKey);
  return false;
}

bool putPlayerSettingsBack() {
  if (!keyExists(kBackupKey)) return true;
  if (flagSet(kCompleteValue)) {
    if (!deleteTree(kSettingsKey)) return false;
    if (flagSet(kHadSettingsValue) && !copyTree(kCopyKey, kSettingsKey)) return false;
  }
  return deleteTree(kBackupKey);
}

}  // namespace orvanta::harness
