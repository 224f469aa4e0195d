/*
 * One table, read in both directions, links settings to boxes: a user's edit goes from box to
 * setting, and a changed value comes back through the listener call.
 */
#include "app/settings_bindings.h"

#include <array>

namespace orvanta {
namespace {

// In the order of the Setting enumerators.
constexpr std::array<std::optional<Field>, kSettingCount> kBoxes{
    Field::KillTotal, Field::PlayerName, Field::RefreshMs, Field::SaberTemplate, Field::KickTemplate, std::nullopt,
};

}  // namespace

// The index is unchecked, so the setting must be a real enumerator below kSettingCount.
std::optional<Field> boxOf(Setting setting) { return kBoxes[static_cast<std::size_t>(setting)]; }

std::optional<Setting> settingShownIn(Field box) {
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    // An empty entry equals no Field, so the setting without a box is never returned.
    if (kBoxes[i] == box) return static_cast<Setting>(i);
  }
  return std::nullopt;
}

BoxesShowSettings::BoxesShowSettings(Settings& settings, WindowText& window) : settings_(settings), window_(window) {
  settings_.listen(*this);
}

void BoxesShowSettings::edited(Field box, std::string_view typed) {
  if (const std::optional<Setting> setting = settingShownIn(box)) settings_.edited(*setting, typed);
}

void BoxesShowSettings::valueChanged(Setting setting, const std::string& text, bool typedAsIs) {
  const std::optional<Field> box = boxOf(setting);
  if (box && !typedAsIs) window_.setText(*box, text);
}

TimerFollowsSettings::TimerFollowsSettings(Settings& settings, PollTimer& timer) : timer_(timer) {
  // Settings serves only for this registration, so no reference is kept.
  settings.listen(*this);
}

}  // namespace orvanta
