#pragma once
// The statistics window of the running program and what it shows: tonight's counts from the start, the record
// read from the files when the window first opens, and every kill and death added to both as the journal hears
// of it.

#include <windows.h>

#include <string>

#include "app/statistics_presenter.h"
#include "console/console_bridge.h"
#include "ui/win32/statistics_window.h"
#include "vocabulary/clock.h"
#include "vocabulary/settings.h"
#include "vocabulary/settings_store.h"
#include "watcher/journal.h"
#include "watcher/local_clock.h"
#include "watcher/player_record.h"
#include "watcher/win32/record_files.h"
#include "watcher/win32/victim_file.h"

namespace orvanta {

struct PlayerStatisticsSources {
  Settings& settings;
  Journal& journal;  // tells of every kill and death counted
  Win32VictimFile& victims;
  std::string victimFileName;  // as the player knows it
  Clock& clock;
  LocalClock& localTime;
  ConsoleBridge& console;  // whether the game's console is there
  SettingsStore& store;    // where the window keeps its place
};

class PlayerStatistics {
 public:
  PlayerStatistics(HINSTANCE instance, const PlayerStatisticsSources& sources);
  PlayerStatistics(const PlayerStatistics&) = delete;
  PlayerStatistics& operator=(const PlayerStatistics&) = delete;

  StatisticsWindow& window() { return window_; }

 private:
  SessionTally tonight_;
  Win32RecordFiles files_;
  PlayerRecord record_;
  StatisticsPresenter presenter_;
  StatisticsWindow window_;
};

}  // namespace orvanta
