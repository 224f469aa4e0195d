#include "app/startup.h"

#include <string>

#include "vocabulary/resume_on_error.h"

namespace orvanta {

void runStartup(Settings& settings, PollTimer& timer, ProcessHost& process, KillStats& stats, KeptCounts& kept) {
  const auto storeDefaultIfMissing = [&](Setting setting) { attempt([&] { settings.storeDefaultIfMissing(setting); }); };
  const auto load = [&](Setting setting) { attempt([&] { settings.load(setting); }); };
  storeDefaultIfMissing(Setting::KillTotal);
  load(Setting::KillTotal);
  storeDefaultIfMissing(Setting::PlayerName);
  storeDefaultIfMissing(Setting::RefreshMs);
  load(Setting::RefreshMs);
  load(Setting::PlayerName);
  storeDefaultIfMissing(Setting::SaberTemplate);
  storeDefaultIfMissing(Setting::KickTemplate);
  load(Setting::SaberTemplate);
  load(Setting::KickTemplate);

  attempt([&] {
    std::string arguments = process.argumentText();
    if (!arguments.empty()) process.launchGame(arguments);
  });

  // Launching comes first, so a second copy given arguments still starts the game.
  bool anotherCopy = false;
  attempt([&] { anotherCopy = process.anotherCopyRunning(); });
  if (anotherCopy) process.endNow();
  // Only the copy that goes on running takes them, and before its first tick.
  attempt([&] { stats.addKeptCounts(kept); });

  attempt([&] { timer.enable(settings.interval()); });
}

}  // namespace orvanta
