/*
 * Connects the main window's events to the program's services. The handlers hold references, so
 * the windows, watcher, outbox, clock and kept counts must outlive them. For a click,
 * buttonClicked gets the ProgramButtonActions that its handler owns and acts through it.
 */
#include "app/win32/main_window_handlers.h"

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "ui/button_clicks.h"
#include "ui/command_panel.h"

namespace orvanta {
namespace {

// What a click can have the running program do.
class ProgramButtonActions final : public ButtonActions {
 public:
  ProgramButtonActions(MainWindow& mainWindow, Outbox& outbox, Clock& clock, OptionsWindow& optionsWindow)
      : mainWindow_(mainWindow), outbox_(outbox), clock_(clock), optionsWindow_(optionsWindow) {}

  void showOptions() override { optionsWindow_.show(); }
  void copyFromLog(DeveloperCopy (*copy)(std::string_view log)) override { mainWindow_.copyFromLog(copy); }
  void typePanelLine(const ButtonAction& button) override {
    typeButtonLine(button, mainWindow_, outbox_, clock_.milliseconds());
  }

 private:
  MainWindow& mainWindow_;
  Outbox& outbox_;
  Clock& clock_;
  OptionsWindow& optionsWindow_;
};

}  // namespace

MainWindowHandlers mainWindowHandlers(MainWindow& mainWindow, BoxesShowSettings& boxes, LogWatcher& watcher,
                                      Outbox& outbox, Clock& clock, OtherWindows windows, KeptCounts& kept) {
  // windows is a by-value parameter, but its members are references, so the captures refer to the
  // windows themselves and stay valid after this returns.
  return {
      .edited = [&mainWindow, &boxes](Field box) { boxes.edited(box, mainWindow.text(box)); },
      .tick = [&watcher] { watcher.tick(); },
      .clicked = [actions = ProgramButtonActions(mainWindow, outbox, clock, windows.options)](Button button) mutable {
        buttonClicked(button, actions);
      },
      .showStatistics = [&statistics = windows.statistics] { statistics.show(); },
      .closing =
          [&statistics = windows.statistics, &watcher, &kept] {
            statistics.close();
            // The watcher waits through this function, which blocks the calling thread; the
            // milliseconds are narrowed to Sleep's 32-bit DWORD.
            watcher.close(kept, [](std::uint64_t milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); });
          },
  };
}

}  // namespace orvanta
