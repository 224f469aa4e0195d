#pragma once
// The values that survive a restart, the user's settings and the totals of kills and deaths:
// the one place they are held while the program runs, where each is stored and
// what a missing one starts as. Everything that needs one reads it here; what
// shows or follows a value (the window's boxes, the poll timer) listens to it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vocabulary/settings_store.h"

namespace orvanta {

enum class Setting { KillTotal, PlayerName, RefreshMs, SaberTemplate, KickTemplate, DeathTotal };
inline constexpr std::size_t kSettingCount = static_cast<std::size_t>(Setting::DeathTotal) + 1;

inline constexpr const char* kProgramSection = "program";
inline constexpr const char* kMessagesSection = "messages";

inline constexpr const char* kDefaultKills = "0";
inline constexpr const char* kDefaultName = "Exact Name";
inline constexpr const char* kDefaultRefresh = "10";
inline constexpr const char* kDefaultSaberMessage = "^3%n^1,You are the ^5%s^1 person i have killed.";
inline constexpr const char* kDefaultKickMessage = "^1Haha, %n, you shit head, i kicked you.";
inline constexpr const char* kDefaultDeaths = "0";

// What each value is before start-up loads it, and stays when the store holds it
// in a kind other than text; the main window's controls are created showing it,
// and the poll timer starts at the initial interval unless another was taken.
inline constexpr const char* kInitialKillTotal = "0";
inline constexpr const char* kInitialName = kDefaultName;
inline constexpr const char* kInitialRefresh = "10";
inline constexpr const char* kInitialTemplate = "";
inline constexpr const char* kInitialDeathTotal = "0";

// The polling interval in whole milliseconds that the timer and the store accept.
inline constexpr unsigned kMinRefresh = 1;
inline constexpr unsigned kMaxRefresh = 9999;

// The whole text read as a number, rounded to the nearest whole number (a half
// going to the even neighbour), when that is a millisecond count the timer
// accepts; nullopt for anything else, half-typed text included.
std::optional<unsigned> refreshIntervalOf(std::string_view text);

// Told of every change of a value, in the order the listeners were added.
class SettingsListener {
 public:
  virtual ~SettingsListener() = default;
  // The value is now `text`. `typedAsIs`: the user typed exactly this into the
  // value's box, which so holds it already.
  virtual void valueChanged(Setting /*setting*/, const std::string& /*text*/, bool /*typedAsIs*/) {}
  // A usable polling interval was taken (the same as before, too).
  virtual void intervalTaken(unsigned /*milliseconds*/) {}
};

class Settings {
 public:
  explicit Settings(SettingsStore& store);

  // The listener is told of every change from now on, for as long as this object lives.
  void listen(SettingsListener& listener) { listeners_.push_back(&listener); }

  // The value as text, as the window shows it: a total that is no number and a
  // half-typed interval are held as they are.
  const std::string& text(Setting setting) const;
  // The polling interval last taken: the initial one until a usable one is given.
  unsigned interval() const { return interval_; }

  // A new value, from start-up or from the game: the listeners hear of it and, but
  // for the totals, the store gets it at once. The interval is corrected first
  // (above the most: the most; zero: the least) and only a usable one is stored
  // and taken; an unusable one is left to be finished, or becomes the default
  // while no usable one was ever given.
  void set(Setting setting, std::string_view text);
  // The user changed the value's box, which now holds `typed`: the same, except
  // that the listeners learn whether the box holds the value already.
  void edited(Setting setting, std::string_view typed);
  // A total, of kills or of deaths, is stored only when asked, after the tick's
  // replies are out.
  void saveTotal(Setting total);

  // Start-up, one value at a time: a missing or unreadable value gets its
  // default in the store; then the value is taken from the store (an empty one as
  // its default, one of another kind left as it is).
  void storeDefaultIfMissing(Setting setting);
  void load(Setting setting);

 private:
  struct Accepted {
    std::string text;
    bool stored;                      // taken by the store
    std::optional<unsigned> interval;  // the refresh interval's, for the timer
  };
  Accepted accepted(Setting setting, std::string_view text) const;
  void keep(Setting setting, const Accepted& value, bool typedAsIs);

  SettingsStore& store_;
  std::vector<SettingsListener*> listeners_;
  std::array<std::string, kSettingCount> values_;
  unsigned interval_;
  bool usableRefreshGiven_ = false;
};

}  // namespace orvanta
