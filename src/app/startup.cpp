#include "app/startup.h"

#include <array>
#include <string>

#include "vocabulary/resume_on_error.h"

namespace orvanta {
namespace {

// What the steps on each setting are called when they fail, in the order of the Setting enumerators.
struct SettingSteps {
  const char* fillingIn;
  const char* loading;
};
constexpr std::array<SettingSteps, kSettingCount> kSettingSteps{{
    {"filling in a missing kill total", "loading the kill total"},
    {"filling in a missing player name", "loading the player name"},
    {"filling in a missing refresh interval", "loading the refresh interval"},
    {"filling in a missing saber message", "loading the saber message"},
    {"filling in a missing kick message", "loading the kick message"},
    {"", "loading the death total"},  // never filled in
}};

const SettingSteps& stepsOf(Setting setting) { return kSettingSteps[static_cast<std::size_t>(setting)]; }

}  // namespace

void runStartup(Settings& settings, PollTimer& timer, ProcessHost& process, KillStats& stats, KeptCounts& kept,
                Journal& journal, Diagnostics& diagnostics) {
  const auto storeDefaultIfMissing = [&](Setting setting) {
    attempt(diagnostics, stepsOf(setting).fillingIn, [&] { settings.storeDefaultIfMissing(setting); });
  };
  const auto load = [&](Setting setting) {
    attempt(diagnostics, stepsOf(setting).loading, [&] { settings.load(setting); });
  };
  storeDefaultIfMissing(Setting::KillTotal);
  load(Setting::KillTotal);
  // The store gets no death total before a death is counted: a player's
  // registry changes only when there is one to keep.
  load(Setting::DeathTotal);
  storeDefaultIfMissing(Setting::PlayerName);
  storeDefaultIfMissing(Setting::RefreshMs);
  load(Setting::RefreshMs);
  load(Setting::PlayerName);
  storeDefaultIfMissing(Setting::SaberTemplate);
  storeDefaultIfMissing(Setting::KickTemplate);
  load(Setting::SaberTemplate);
  load(Setting::KickTemplate);

  attempt(diagnostics, "launching the game", [&] {
    std::string arguments = process.argumentText();
    if (!arguments.empty()) process.launchGame(arguments);
  });

  // Launching comes first, so a second copy given arguments still starts the game.
  bool anotherCopy = false;
  attempt(diagnostics, "looking for another copy", [&] { anotherCopy = process.anotherCopyRunning(); });
  if (anotherCopy) process.endNow();
  // Only the copy that goes on running takes them, and before its first tick.
  attempt(diagnostics, "adding the counts kept at the last close", [&] { stats.addKeptCounts(kept); });
  attempt(diagnostics, "writing the journal lines kept at the last close", [&] { journal.addKept(); });

  attempt(diagnostics, "starting the timer", [&] { timer.enable(settings.interval()); });
}

}  // namespace orvanta
