#pragma once
// The start-up sequence that runs before the main window is first shown.

#include "app/process_host.h"
#include "vocabulary/poll_timer.h"
#include "vocabulary/settings_store.h"
#include "vocabulary/window_text.h"

namespace orvanta {

// Fills in missing settings, loads them into the window (whose change rules store
// them back), launches the game when there are arguments, ends the process when
// another copy runs, then sets and enables the timer. A step that fails is skipped.
void runStartup(SettingsStore& store, WindowText& window, PollTimer& timer, ProcessHost& process);

}  // namespace orvanta
