#pragma once
// Per-user text settings of the application "Skarvel", addressed by section and key.

#include <string>
#include <utility>

namespace orvanta {

// What the store holds under one key, as far as the program can take it.
struct StoredSetting {
  enum class Kind {
    text,        // a text, or a number as its decimal text; "" when the key is missing
    notText,     // there, but of a kind that no control can show: left as it is
    unreadable,  // the store can't be read
  };
  Kind kind = Kind::unreadable;
  std::string text;

  static StoredSetting ofText(std::string text) { return {Kind::text, std::move(text)}; }
  static StoredSetting notText() { return {Kind::notText, {}}; }
  static StoredSetting unreadable() { return {}; }

  bool missing() const { return kind == Kind::text && text.empty(); }
  bool operator==(const StoredSetting&) const = default;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual StoredSetting readSetting(const std::string& section, const std::string& key) = 0;
  // Creates or replaces the value as text; false when the store can't be written.
  virtual bool writeSetting(const std::string& section, const std::string& key, const std::string& text) = 0;
};

}  // namespace orvanta
