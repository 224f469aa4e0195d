#include "app/win32/main_window_handlers.h"

#include "ui/command_panel.h"
#include "ui/main_window_form.h"

namespace orvanta {

MainWindowHandlers mainWindowHandlers(MainWindow& mainWindow, ChangeRules& rules, LogWatcher& watcher,
                                      ConsoleBridge& console, OptionsWindow& optionsWindow) {
  return {
      .changed = [&rules](Field field) { rules.onChange(field); },
      .tick = [&watcher] { watcher.tick(); },
      .clicked =
          [&mainWindow, &console, &optionsWindow](int id) {
            // Command2 has no handler: a click on it does nothing.
            if (id == commandId(1)) {
              optionsWindow.show();
            } else {
              pressPanelButton(id, mainWindow, console);
            }
          },
  };
}

}  // namespace orvanta
