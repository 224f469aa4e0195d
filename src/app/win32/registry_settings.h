#pragma once
// Settings kept per user in the registry: HKCU\Software\<application>\<section>,
// one string value per key.

#include <optional>
#include <string>

#include "app/settings_store.h"

namespace orvanta {

class RegistrySettings : public SettingsStore {
 public:
  explicit RegistrySettings(std::string applicationName);

  std::optional<std::string> readSetting(const std::string& section, const std::string& key) override;
  bool writeSetting(const std::string& section, const std::string& key, const std::string& text) override;

 private:
  std::string sectionKey(const std::string& section) const;

  std::string applicationName_;
};

}  // namespace orvanta
