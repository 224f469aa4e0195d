#pragma once
// The start-up sequence that runs before the main window is first shown.

#include "app/process_host.h"
#include "ui/poll_timer.h"
#include "vocabulary/diagnostics.h"
#include "vocabulary/settings.h"
#include "watcher/journal.h"
#include "watcher/kept_counts.h"
#include "watcher/kill_stats.h"

namespace orvanta {

// Fills in missing settings and loads them (which stores them back; the death
// total is only loaded, missing or not), launches
// the game when there are arguments, ends the process when another copy runs,
// adds the per-victim counts and writes the journal lines kept at the last
// close, then starts the timer at the interval the settings took. A step that
// fails is skipped, and reported to diagnostics.
void runStartup(Settings& settings, PollTimer& timer, ProcessHost& process, KillStats& stats, KeptCounts& kept,
                Journal& journal, Diagnostics& diagnostics);

}  // namespace orvanta
