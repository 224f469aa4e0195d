#pragma once
// What the main window's events do in the running program.

#include "app/change_rules.h"
#include "console/console_bridge.h"
#include "ui/win32/main_window.h"
#include "ui/win32/options_window.h"
#include "watcher/log_watcher.h"

namespace orvanta {

// A change runs the field's change rule, a tick the log watcher; Command1 opens
// the Options dialog and the panel's buttons type their lines.
MainWindowHandlers mainWindowHandlers(MainWindow& mainWindow, ChangeRules& rules, LogWatcher& watcher,
                                      ConsoleBridge& console, OptionsWindow& optionsWindow);

}  // namespace orvanta
