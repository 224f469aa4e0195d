#include "app/startup.h"

#include <string>

#include "app/refresh_interval.h"
#include "vocabulary/resume_on_error.h"
#include "vocabulary/settings_keys.h"

namespace orvanta {
namespace {

// A value that can't be read counts as missing, so its default is written. One that
// is there in a kind other than text is the user's all the same and stays.
void writeDefaultIfMissing(SettingsStore& store, const char* section, const char* key, const char* defaultText) {
  attempt([&] {
    const StoredSetting value = store.readSetting(section, key);
    if (value.kind == StoredSetting::Kind::unreadable || value.missing()) store.writeSetting(section, key, defaultText);
  });
}

// Still missing or unreadable after its default was due, the setting could not be
// stored: the control gets the default, so that the program works for this session.
// A value that isn't text leaves the control's initial content until the setting is
// next changed.
void load(SettingsStore& store, const char* section, const char* key, const char* defaultText, WindowText& window,
          Field field) {
  attempt([&] {
    const StoredSetting value = store.readSetting(section, key);
    if (value.kind == StoredSetting::Kind::notText) return;
    const bool stored = value.kind == StoredSetting::Kind::text && !value.text.empty();
    window.setText(field, stored ? value.text : defaultText);
  });
}

}  // namespace

void runStartup(SettingsStore& store, WindowText& window, PollTimer& timer, ProcessHost& process) {
  writeDefaultIfMissing(store, kProgramSection, kKillsKey, kDefaultKills);
  load(store, kProgramSection, kKillsKey, kDefaultKills, window, Field::KillTotal);
  writeDefaultIfMissing(store, kProgramSection, kNameKey, kDefaultName);
  writeDefaultIfMissing(store, kProgramSection, kRefreshKey, kDefaultRefresh);
  load(store, kProgramSection, kRefreshKey, kDefaultRefresh, window, Field::RefreshMs);
  load(store, kProgramSection, kNameKey, kDefaultName, window, Field::PlayerName);
  writeDefaultIfMissing(store, kMessagesSection, kSaberMessageKey, kDefaultSaberMessage);
  writeDefaultIfMissing(store, kMessagesSection, kKickMessageKey, kDefaultKickMessage);
  load(store, kMessagesSection, kSaberMessageKey, kDefaultSaberMessage, window, Field::SaberTemplate);
  load(store, kMessagesSection, kKickMessageKey, kDefaultKickMessage, window, Field::KickTemplate);

  attempt([&] {
    std::string arguments = process.argumentText();
    if (!arguments.empty()) process.launchGame(arguments);
  });

  // Launching comes first, so a second copy given arguments still starts the game.
  bool anotherCopy = false;
  attempt([&] { anotherCopy = process.anotherCopyRunning(); });
  if (anotherCopy) process.endNow();

  // By now the refresh rule has left an interval the timer takes in the box (or the
  // box still holds its initial one), so this is the interval the rule last set.
  attempt([&] {
    if (const auto interval = refreshIntervalOf(window.text(Field::RefreshMs))) timer.setInterval(*interval);
  });
  attempt([&] { timer.enable(); });
}

}  // namespace orvanta
