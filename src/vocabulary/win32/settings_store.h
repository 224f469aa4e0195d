#pragma once
// Settings kept per user in the registry: HKCU\Software\<application>\<section>,
// one string value per key.

#include <string>

#include "vocabulary/settings_store.h"

namespace orvanta {

class RegistrySettings : public SettingsStore {
 public:
  explicit RegistrySettings(std::string applicationName);

  // A string value as it is; an expandable one unexpanded; a number (DWORD or
  // QWORD) as its decimal text; any other kind is there but not text.
  StoredSetting readSetting(const std::string& section, const std::string& key) override;
  bool writeSetting(const std::string& section, const std::string& key, const std::string& text) override;

 private:
  std::string sectionKey(const std::string& section) const;

  std::string applicationName_;
};

}  // namespace orvanta
