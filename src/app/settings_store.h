#pragma once
// Per-user text settings of the application "Skarvel", addressed by section and key.

#include <optional>
#include <string>

namespace orvanta {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, "" when the key is missing, nullopt when the store can't be read.
  virtual std::optional<std::string> readSetting(const std::string& section, const std::string& key) = 0;
  // Creates or replaces the value; false when the store can't be written.
  virtual bool writeSetting(const std::string& section, const std::string& key, const std::string& text) = 0;
};

}  // namespace orvanta
