#pragma once
// The statistics window: the player's figures, every opponent in a list that sorts by a click on a column's header
// and narrows as the filter is typed, and the chart of the last days. Modeless, without owner, at most one at a
// time; its place and size are kept in the settings store. While it is shown it asks its source once a second
// for what changed.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/opponent_table.h"
#include "ui/statistics_source.h"
#include "ui/statistics_window_form.h"
#include "ui/win32/form_window.h"
#include "ui/window_placement.h"
#include "vocabulary/settings_store.h"

namespace orvanta {

class StatisticsWindow : public FormWindow {
 public:
  StatisticsWindow(HINSTANCE instance, StatisticsSource& source, SettingsStore& store);

  // Opens the window, reading its source, when it is not open, or shows the open one again; either way it comes
  // to the front.
  void show();
  // Keeps its place and closes it; the program goes on.
  void close();

 protected:
  void onCommand(int id, int code, HWND control) override;
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void laidOut() override;

 private:
  bool open();
  HWND list() const;
  void refresh();
  void showFigures();
  void showOpponents();
  void showChart();
  // The table's shown rows in the list, the opponent by this name selected again.
  void showTable(const std::string& selectedName, bool bringIntoView);
  std::string selectedName() const;
  void showSortArrows();
  void createColumns();
  bool onNotify(NMHDR& header);
  void fillItem(NMLVDISPINFOA& item) const;
  void sortBy(int column);
  void keepPlace();
  void takeKeptPlace();

  StatisticsSource& source_;
  WindowPlacement placement_;
  OpponentTable table_;
  std::vector<ChartDay> days_;
  std::uint64_t shownChanges_ = 0;
  unsigned columnsDpi_ = 0;  // the DPI the list's column widths were made for
};

}  // namespace orvanta
