#pragma once
// The values that survive a restart, the user's settings and the kill total:
// the one place they are held while the program runs, where each is stored and
// what a missing one starts as. Everything that needs one reads it here; the
// window only shows it and reports what the user typed.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "vocabulary/poll_timer.h"
#include "vocabulary/settings_store.h"
#include "vocabulary/window_text.h"

namespace orvanta {

enum class Setting { KillTotal, PlayerName, RefreshMs, SaberTemplate, KickTemplate };
inline constexpr std::size_t kSettingCount = static_cast<std::size_t>(Setting::KickTemplate) + 1;

inline constexpr const char* kProgramSection = "program";
inline constexpr const char* kMessagesSection = "messages";

inline constexpr const char* kDefaultKills = "0";
inline constexpr const char* kDefaultName = "Exact Name";
inline constexpr const char* kDefaultRefresh = "10";
inline constexpr const char* kDefaultSaberMessage = "^3%n^1,You are the ^5%s^1 person i have killed.";
inline constexpr const char* kDefaultKickMessage = "^1Haha, %n, you shit head, i kicked you.";

// What each value is before start-up loads it, and stays when the store holds it
// in a kind other than text; the main window's controls are created showing it.
inline constexpr const char* kInitialKillTotal = "0";
inline constexpr const char* kInitialName = kDefaultName;
inline constexpr const char* kInitialRefresh = "10";
inline constexpr const char* kInitialTemplate = "";

// The polling interval in whole milliseconds that the timer and the store accept.
inline constexpr unsigned kMinRefresh = 1;
inline constexpr unsigned kMaxRefresh = 9999;

// The whole text read as a number, rounded to the nearest whole number (a half
// going to the even neighbour), when that is a millisecond count the timer
// accepts; nullopt for anything else, half-typed text included.
std::optional<unsigned> refreshIntervalOf(std::string_view text);

class Settings {
 public:
  Settings(SettingsStore& store, WindowText& window, PollTimer& timer);

  // The value as text, as the window shows it: a total that is no number and a
  // half-typed interval are held as they are.
  const std::string& text(Setting setting) const;

  // A new value, from start-up or from the game: the window shows it and, but for
  // the kill total, the store gets it at once. The interval is corrected first
  // (above the most: the most; zero: the least) and only a usable one is stored
  // and set on the timer; an unusable one is left to be finished, or becomes the
  // default while no usable one was ever given.
  void set(Setting setting, std::string_view text);
  // The user changed a box of the main window, which now holds `typed`; a box
  // that shows no value is none of this object's business. The box is written
  // only when the value it leads to differs from what it holds.
  void edited(Field box, std::string_view typed);
  // The kill total is stored only when asked, after a kill's reply is out.
  void saveKillTotal();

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
  void keep(Setting setting, const Accepted& value);

  SettingsStore& store_;
  WindowText& window_;
  PollTimer& timer_;
  std::array<std::string, kSettingCount> values_;
  bool usableRefreshGiven_ = false;
};

}  // namespace orvanta
