// statistics-preview.exe: the statistics window on a sample of a player's record, until it is closed.

#include <windows.h>

#include "support/fake_statistics_source.h"
#include "support/fakes.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/statistics_window.h"

namespace {

// Ends the loop when the window is gone.
class QuitWhenClosed : public orvanta::StatisticsWindow {
 public:
  using StatisticsWindow::StatisticsWindow;

 protected:
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return StatisticsWindow::onMessage(message, wParam, lParam, result);
  }
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  orvanta::testing::FakeStatisticsSource source = orvanta::testing::sampleStatistics();
  orvanta::testing::InMemoryStore store;
  QuitWhenClosed window(instance, source, store);
  window.show();
  return orvanta::runMessageLoop();
}
