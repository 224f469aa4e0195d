#include "app/startup.h"

#include <optional>
#include <string>

#include "app/numbers.h"
#include "app/resume_on_error.h"
#include "app/settings_keys.h"

namespace orvanta {
namespace {

// A value that can't be read counts as missing, so its default is written.
void writeDefaultIfMissing(SettingsStore& store, const char* section, const char* key, const char* defaultText) {
  attempt([&] {
    std::optional<std::string> value = store.readSetting(section, key);
    if (!value || value->empty()) store.writeSetting(section, key, defaultText);
  });
}

// A value that can't be read leaves the control with its initial content.
void load(SettingsStore& store, const char* section, const char* key, WindowText& window, Field field) {
  attempt([&] {
    std::optional<std::string> value = store.readSetting(section, key);
    if (value) window.setText(field, *value);
  });
}

}  // namespace

void runStartup(SettingsStore& store, WindowText& window, PollTimer& timer, ProcessHost& process) {
  writeDefaultIfMissing(store, kProgramSection, kKillsKey, kDefaultKills);
  load(store, kProgramSection, kKillsKey, window, Field::Label1);
  writeDefaultIfMissing(store, kProgramSection, kNameKey, kDefaultName);
  writeDefaultIfMissing(store, kProgramSection, kRefreshKey, kDefaultRefresh);
  load(store, kProgramSection, kRefreshKey, window, Field::Text4);
  load(store, kProgramSection, kNameKey, window, Field::Text3);
  writeDefaultIfMissing(store, kMessagesSection, kSaberMessageKey, kDefaultSaberMessage);
  writeDefaultIfMissing(store, kMessagesSection, kKickMessageKey, kDefaultKickMessage);
  load(store, kMessagesSection, kSaberMessageKey, window, Field::Label7);
  load(store, kMessagesSection, kKickMessageKey, window, Field::Label8);

  attempt([&] {
    std::string arguments = process.argumentText();
    if (!arguments.empty()) process.launchGame(arguments);
  });

  // Launching comes first, so a second copy given arguments still starts the game.
  bool anotherCopy = false;
  attempt([&] { anotherCopy = process.anotherCopyRunning(); });
  if (anotherCopy) process.endNow();

  attempt([&] {
    double interval = roundHalfEven(leadingNumber(window.text(Field::Text4)));
    if (interval >= kMinRefresh && interval <= kMaxRefresh) timer.setInterval(static_cast<unsigned>(interval));
  });
  attempt([&] { timer.enable(); });
}

}  // namespace orvanta
