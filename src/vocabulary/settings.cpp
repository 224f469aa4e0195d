#include "vocabulary/settings.h"

#include "vocabulary/numbers.h"

namespace orvanta {
namespace {

struct Home {
  const char* section;
  const char* key;
  const char* defaultText;  // what a missing value is stored as
  const char* initialText;
};

// In the order of the Setting enumerators.
constexpr std::array<Home, kSettingCount> kHomes{{
    {kProgramSection, "kills", kDefaultKills, kInitialKillTotal},
    {kProgramSection, "name", kDefaultName, kInitialName},
    {kProgramSection, "refresh", kDefaultRefresh, kInitialRefresh},
    {kMessagesSection, "sabermsg", kDefaultSaberMessage, kInitialTemplate},
    {kMessagesSection, "kickmsg", kDefaultKickMessage, kInitialTemplate},
    {kProgramSection, "deaths", kDefaultDeaths, kInitialDeathTotal},
}};

const Home& homeOf(Setting setting) { return kHomes[static_cast<std::size_t>(setting)]; }

bool isTotal(Setting setting) { return setting == Setting::KillTotal || setting == Setting::DeathTotal; }

}  // namespace

std::optional<unsigned> refreshIntervalOf(std::string_view text) {
  const std::optional<double> number = wholeNumber(text);
  if (!number) return std::nullopt;
  const double interval = roundHalfEven(*number);
  if (!(interval >= kMinRefresh && interval <= kMaxRefresh)) return std::nullopt;
  return static_cast<unsigned>(interval);
}

Settings::Settings(SettingsStore& store) : store_(store), interval_(*refreshIntervalOf(kInitialRefresh)) {
  for (std::size_t i = 0; i < kHomes.size(); ++i) values_[i] = kHomes[i].initialText;
}

const std::string& Settings::text(Setting setting) const { return values_[static_cast<std::size_t>(setting)]; }

Settings::Accepted Settings::accepted(Setting setting, std::string_view text) const {
  if (setting != Setting::RefreshMs) return {std::string(text), !isTotal(setting), std::nullopt};
  std::string shown(text);
  if (leadingNumber(shown) > kMaxRefresh) shown = std::to_string(kMaxRefresh);
  const std::optional<double> whole = wholeNumber(shown);
  if (whole && *whole == 0.0) shown = std::to_string(kMinRefresh);
  std::optional<unsigned> interval = refreshIntervalOf(shown);
  // Half-typed or unusable text stays in the box for the user to finish; the
  // store and the timer keep the last good value. Only while none was ever
  // given does the box fall back to the default, so the timer has one.
  if (!interval && !usableRefreshGiven_) {
    shown = kDefaultRefresh;
    interval = refreshIntervalOf(shown);
  }
  return {std::move(shown), interval.has_value(), interval};
}

void Settings::keep(Setting setting, const Accepted& value, bool typedAsIs) {
  values_[static_cast<std::size_t>(setting)] = value.text;
  if (value.stored) {
    const Home& home = homeOf(setting);
    store_.writeSetting(home.section, home.key, value.text);
  }
  if (value.interval) {
    usableRefreshGiven_ = true;
    interval_ = *value.interval;
  }
  for (SettingsListener* listener : listeners_) listener->valueChanged(setting, value.text, typedAsIs);
  if (value.interval) {
    for (SettingsListener* listener : listeners_) listener->intervalTaken(*value.interval);
  }
}

void Settings::set(Setting setting, std::string_view text) { keep(setting, accepted(setting, text), false); }

void Settings::edited(Setting setting, std::string_view typed) {
  const Accepted value = accepted(setting, typed);
  keep(setting, value, value.text == typed);
}

void Settings::saveTotal(Setting total) {
  const Home& home = homeOf(total);
  store_.writeSetting(home.section, home.key, text(total));
}

void Settings::storeDefaultIfMissing(Setting setting) {
  // A value that can't be read counts as missing, so its default is written. One
  // that is there in a kind other than text is the user's all the same and stays.
  const Home& home = homeOf(setting);
  const StoredSetting value = store_.readSetting(home.section, home.key);
  if (value.kind == StoredSetting::Kind::unreadable || value.missing()) {
    store_.writeSetting(home.section, home.key, home.defaultText);
  }
}

void Settings::load(Setting setting) {
  // Still missing or unreadable after its default was due, the value could not be
  // stored: it is the default for this session, so that the program works. A value
  // that isn't text leaves the initial one until the value is next changed.
  const Home& home = homeOf(setting);
  const StoredSetting value = store_.readSetting(home.section, home.key);
  if (value.kind == StoredSetting::Kind::notText) return;
  const bool stored = value.kind == StoredSetting::Kind::text && !value.text.empty();
  set(setting, stored ? value.text : home.defaultText);
}

}  // namespace orvanta
