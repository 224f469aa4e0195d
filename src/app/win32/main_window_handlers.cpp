#include "app/win32/main_window_handlers.h"

#include <windows.h>

#include <cstdint>

#include "ui/command_panel.h"
#include "ui/developer_buttons.h"
#include "ui/main_window_form.h"

namespace orvanta {

MainWindowHandlers mainWindowHandlers(MainWindow& mainWindow, BoxesShowSettings& boxes, LogWatcher& watcher,
                                      Outbox& outbox, Clock& clock, OptionsWindow& optionsWindow, KeptCounts& kept) {
  return {
      .edited = [&mainWindow, &boxes](Field box) { boxes.edited(box, mainWindow.text(box)); },
      .tick = [&watcher] { watcher.tick(); },
      .clicked =
          [&mainWindow, &outbox, &clock, &optionsWindow](int id) {
            const ButtonAction* button = buttonActionOf(id);
            if (!button) return;
            switch (button->kind) {
              case ButtonKind::OpenOptions:
                optionsWindow.show();
                break;
              case ButtonKind::Nothing:
                break;
              case ButtonKind::CopyNewestLine:
                mainWindow.copyFromLog(copyNewestLine);
                break;
              case ButtonKind::CopySpan:
                mainWindow.copyFromLog(copySpanAfterLineCount);
                break;
              case ButtonKind::TypeLine:
                typeButtonLine(*button, mainWindow, outbox, clock.milliseconds());
                break;
            }
          },
      .closing =
          [&watcher, &kept] {
            watcher.close(kept, [](std::uint64_t milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); });
          },
  };
}

}  // namespace orvanta
