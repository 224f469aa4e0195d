#pragma once
// What the main window's events do in the running program.

#include "app/settings_bindings.h"
#include "console/outbox.h"
#include "ui/win32/main_window.h"
#include "ui/win32/options_window.h"
#include "ui/win32/statistics_window.h"
#include "vocabulary/clock.h"
#include "watcher/kept_counts.h"
#include "watcher/log_watcher.h"

namespace orvanta {

// The program's windows besides the main one.
struct OtherWindows {
  OptionsWindow& options;
  StatisticsWindow& statistics;
};

// An edit of a box goes to the value it shows, a tick to the log watcher, a
// click does what the core decides for its button (buttonClicked), carried out
// here, and the system menu's "Statistics..." shows the statistics window.
// Closing closes that window, keeping its place, and lets the log watcher keep in
// kept what it could not write.
MainWindowHandlers mainWindowHandlers(MainWindow& mainWindow, BoxesShowSettings& boxes, LogWatcher& watcher,
                                      Outbox& outbox, Clock& clock, OtherWindows windows, KeptCounts& kept);

}  // namespace orvanta
