// orvanta.exe: builds the services around the main window, runs the start-up
// sequence before the window is first shown, then runs the window's message loop.

#include <windows.h>

#include <string>

#include "app/log_view_on_window.h"
#include "app/settings_bindings.h"
#include "app/startup.h"
#include "app/win32/main_window_handlers.h"
#include "app/win32/player_statistics.h"
#include "app/win32/process_host.h"
#include "app/win32/program_folder.h"
#include "console/command_pacer.h"
#include "console/console_bridge.h"
#include "console/outbox.h"
#include "console/win32/window_messaging.h"
#include "ui/win32/main_window.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/options_window.h"
#include "vocabulary/paths.h"
#include "vocabulary/settings.h"
#include "vocabulary/win32/clock.h"
#include "vocabulary/win32/diagnostics.h"
#include "vocabulary/win32/settings_store.h"
#include "watcher/journal.h"
#include "watcher/kept_counts.h"
#include "watcher/kill_stats.h"
#include "watcher/log_watcher.h"
#include "watcher/win32/journal_file.h"
#include "watcher/win32/local_clock.h"
#include "watcher/win32/number_format.h"
#include "watcher/win32/time_of_day.h"
#include "watcher/win32/victim_file.h"

namespace {

constexpr const char* kApplicationName = "Skarvel";  // the settings' key in the registry
constexpr const char* kProgramName = "Orvanta";      // how its lines in the debug output begin
constexpr const char* kVictimFileName = "skarvel.dll";

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  using namespace orvanta;

  DebugOutputDiagnostics diagnostics(kProgramName);
  RegistrySettings store(kApplicationName);
  Win32ProcessHost process;
  Win32Clock clock;
  Win32WindowMessaging messaging;
  TypedLines typed(clock);
  CommandPacer pacer(clock);
  ConsoleBridge console(messaging, typed, pacer);
  Outbox outbox(console, pacer, diagnostics);

  MainWindow mainWindow(instance);
  if (!mainWindow.create()) return 1;

  // The main window's own timer drives the watcher.
  PollTimer& pollTimer = mainWindow;
  Settings settings(store);
  BoxesShowSettings boxes(settings, mainWindow);
  TimerFollowsSettings timerFollows(settings, pollTimer);
  LogViewOnWindow logView(mainWindow);
  Win32VictimFile victims(fileIn(programFolder(), kVictimFileName));
  KillStats stats(settings, victims.profile(), userNumberFormat(), ansiBracketReplacements());
  KeptCounts keptCounts(store);
  Win32TimeOfDay timeOfDay;
  Win32JournalFile journalFile(userJournalPath());
  Journal journal(journalFile, store);
  Win32LocalClock localTime;
  LogWatcher watcher(WatcherServices{console, typed, pacer, outbox, settings, logView, stats, clock, timeOfDay,
                                     journal, localTime, diagnostics});
  OptionsWindow optionsWindow(instance, settings);

  PlayerStatistics statistics(instance, {settings, journal, victims, kVictimFileName, clock, localTime, console, store});
  mainWindow.setHandlers(mainWindowHandlers(mainWindow, boxes, watcher, outbox, clock,
                                            OtherWindows{optionsWindow, statistics.window()}, keptCounts));

  // The main window's Load: may end the process before the window is ever shown. The loop
  // only starts afterwards, so no tick of the poll timer runs before the sequence is done.
  runStartup(settings, pollTimer, process, stats, keptCounts, journal, diagnostics);

  mainWindow.show(showCommand);
  return runMessageLoop();
}
