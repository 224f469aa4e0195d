#include "app/win32/main_window_handlers.h"

#include "ui/command_panel.h"
#include "ui/main_window_form.h"

namespace orvanta {

MainWindowHandlers mainWindowHandlers(MainWindow& form1, ChangeRules& rules, LogWatcher& watcher,
                                      ConsoleBridge& console, OptionsWindow& form2) {
  return {
      .changed = [&rules](Field field) { rules.onChange(field); },
      .tick = [&watcher] { watcher.tick(); },
      .clicked =
          [&form1, &console, &form2](int id) {
            // Command2 has no handler: a click on it does nothing.
            if (id == commandId(1)) {
              form2.show();
            } else {
              pressPanelButton(id, form1, console);
            }
          },
  };
}

}  // namespace orvanta
