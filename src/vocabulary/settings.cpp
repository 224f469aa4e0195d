#include "vocabulary/settings.h"

#include "vocabulary/numbers.h"

namespace orvanta {
namespace {

struct Home {
  const char* section;
  const char* key;
  const char* defaultText;  // what a missing value is stored as
  const char* initialText;
  Field shownIn;
};

// In the order of the Setting enumerators.
constexpr std::array<Home, kSettingCount> kHomes{{
    {kProgramSection, "kills", kDefaultKills, kInitialKillTotal, Field::KillTotal},
    {kProgramSection, "name", kDefaultName, kInitialName, Field::PlayerName},
    {kProgramSection, "refresh", kDefaultRefresh, kInitialRefresh, Field::RefreshMs},
    {kMessagesSection, "sabermsg", kDefaultSaberMessage, kInitialTemplate, Field::SaberTemplate},
    {kMessagesSection, "kickmsg", kDefaultKickMessage, kInitialTemplate, Field::KickTemplate},
}};

const Home& homeOf(Setting setting) { return kHomes[static_cast<std::size_t>(setting)]; }

}  // namespace

std::optional<unsigned> refreshIntervalOf(std::string_view text) {
  const std::optional<double> number = wholeNumber(text);
  if (!number) return std::nullopt;
  const double interval = roundHalfEven(*number);
  if (!(interval >= kMinRefresh && interval <= kMaxRefresh)) return std::nullopt;
  return static_cast<unsigned>(interval);
}

Settings::Settings(SettingsStore& store, WindowText& window, PollTimer& timer)
    : store_(store), window_(window), timer_(timer) {
  for (std::size_t i = 0; i < kHomes.size(); ++i) values_[i] = kHomes[i].initialText;
}

const std::string& Settings::text(Setting setting) const { return values_[static_cast<std::size_t>(setting)]; }

Settings::Accepted Settings::accepted(Setting setting, std::string_view text) const {
  if (setting != Setting::RefreshMs) return {std::string(text), setting != Setting::KillTotal, std::nullopt};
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

void Settings::keep(Setting setting, const Accepted& value) {
  values_[static_cast<std::size_t>(setting)] = value.text;
  if (!value.stored) return;
  const Home& home = homeOf(setting);
  if (value.interval) usableRefreshGiven_ = true;
  store_.writeSetting(home.section, home.key, value.text);
  if (value.interval) timer_.setInterval(*value.interval);
}

void Settings::set(Setting setting, std::string_view text) {
  const Accepted value = accepted(setting, text);
  window_.setText(homeOf(setting).shownIn, value.text);
  keep(setting, value);
}

void Settings::edited(Field box, std::string_view typed) {
  for (std::size_t i = 0; i < kHomes.size(); ++i) {
    if (kHomes[i].shownIn != box) continue;
    const Setting setting = static_cast<Setting>(i);
    const Accepted value = accepted(setting, typed);
    if (value.text != typed) window_.setText(box, value.text);
    keep(setting, value);
    return;
  }
}

void Settings::saveKillTotal() {
  const Home& home = homeOf(Setting::KillTotal);
  store_.writeSetting(home.section, home.key, text(Setting::KillTotal));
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
