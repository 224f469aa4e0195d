/*
 * Shows figures, a day chart and a sortable, filtered list of opponents, all drawn from a
 * StatisticsSource. A timer that runs while the window exists refreshes the source, and each part
 * is then redrawn only where something changed. The list control holds no cell text: it is told a
 * row count and asks for each cell, which comes from table_. Row numbers therefore shift with
 * every update, sort or filter, so the selection is remembered by name before the table changes
 * and set again by showTable afterwards. Closing the window stores its place before destroying it.
 */
#include "ui/win32/statistics_window.h"

#include <algorithm>

#include "ui/win32/chart_painting.h"
#include "ui/win32/control_text.h"
#include "ui/win32/dpi.h"
#include "ui/win32/list_export.h"

namespace orvanta {
namespace {

constexpr const char* kPlacementSection = "statistics";
constexpr const char* kExportFileName = "opponents.csv";
// showFigures counts from 0 up to and including this one, so it has to stay the last enumerator
// for every figure to be shown.
constexpr int kLastFigure = static_cast<int>(StatisticsFigure::FilesState);

// Lower case as the ANSI code page has it, for the filter.
CaseFolding ansiCaseFolding() {
  // Every byte value is lowered once in a single call, and the result serves as a look-up table:
  // entry 65 ('A') becomes 97 ('a').
  CaseFolding folding{};
  char bytes[256];
  for (std::size_t byte = 0; byte < folding.size(); ++byte) bytes[byte] = static_cast<char>(byte);
  CharLowerBuffA(bytes + 1, 255);  // the NUL byte stays as it is
  for (std::size_t byte = 0; byte < folding.size(); ++byte) folding[byte] = static_cast<unsigned char>(bytes[byte]);
  return folding;
}

BOOL CALLBACK addWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(monitor, &info)) {
    const RECT& work = info.rcWork;
    // From edges to a size: a work area from 1920 to 3200 across gives left 1920 and width 1280.
    reinterpret_cast<std::vector<PixelRect>*>(areas)->push_back(
        {work.left, work.top, work.right - work.left, work.bottom - work.top});
  }
  return TRUE;
}

std::vector<PixelRect> workAreas() {
  std::vector<PixelRect> areas;
  // The enumeration is done when the call returns, so the callback can fill this local vector
  // through its address.
  EnumDisplayMonitors(nullptr, nullptr, addWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

}  // namespace

StatisticsWindow::StatisticsWindow(HINSTANCE instance, StatisticsSource& source, SettingsStore& store)
    : FormWindow(instance, statisticsWindowForm()),
      source_(source),
      placement_(store, kPlacementSection),
      table_(ansiCaseFolding()) {}

void StatisticsWindow::show() {
  if (!hwnd()) {
    if (!open()) return;
  } else {
    // A minimised window is restored; SW_SHOW leaves a maximised one maximised. Nothing is
    // refreshed here, as the timer has been doing so.
    ShowWindow(hwnd(), IsIconic(hwnd()) ? SW_RESTORE : SW_SHOW);
  }
  SetForegroundWindow(hwnd());
}

// Everything is filled in while the window is still hidden, so it appears complete and in its kept
// place. The columns come first because the rows need them. showOpponents runs even when nothing
// changed since an earlier opening, since the new list control has no row count yet.
bool StatisticsWindow::open() {
  if (!create()) return false;
  HWND list = this->list();
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_HEADERDRAGDROP);
  createColumns();
  takeKeptPlace();
  source_.refresh();
  showFigures();
  showChart();
  showOpponents();
  SetTimer(hwnd(), kStatisticsTimerId, kStatisticsRefreshMs, nullptr);
  ShowWindow(hwnd(), SW_SHOW);
  focusControl(form().firstFocusId);
  return true;
}

// The place can only be read while the window exists, so it is kept before DestroyWindow.
void StatisticsWindow::close() {
  if (!hwnd()) return;
  keepPlace();
  DestroyWindow(hwnd());
}

HWND StatisticsWindow::list() const { return control(controlIdOf(StatisticsControl::List)); }

void StatisticsWindow::createColumns() {
  HWND list = this->list();
  for (const ListColumn& column : opponentListColumns()) {
    LVCOLUMNA heading{};
    heading.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    heading.fmt = column.rightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT;
    heading.cx = twipsToPixels(column.widthTwips, dpi());
    // The structure wants a non-const pointer, but inserting a column only reads the title.
    heading.pszText = const_cast<char*>(columnTitle(column.column));
    heading.iSubItem = static_cast<int>(column.column);
    // The column's index and its subitem are both the OpponentColumn value. Clicks, width scaling,
    // sort arrows and cell look-ups all use that one number.
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column.column), reinterpret_cast<LPARAM>(&heading));
  }
  // Records the DPI the widths were worked out for, which laidOut scales from.
  columnsDpi_ = dpi();
  showSortArrows();
}

void StatisticsWindow::laidOut() {
  HWND list = this->list();
  // The columns keep the widths the user gave them, scaled to a new DPI.
  if (columnsDpi_ != 0 && columnsDpi_ != dpi()) {
    for (int column = 0; column < static_cast<int>(kOpponentColumns); ++column) {
      const int width = ListView_GetColumnWidth(list, column);
      ListView_SetColumnWidth(list, column, MulDiv(width, static_cast<int>(dpi()), static_cast<int>(columnsDpi_)));
    }
    columnsDpi_ = dpi();
  }
  InvalidateRect(control(controlIdOf(StatisticsControl::Chart)), nullptr, FALSE);
}

void StatisticsWindow::refresh() {
  source_.refresh();
  showFigures();
  showChart();
  // The change count is compared first, so a tick without news leaves the list untouched.
  if (source_.changes() != shownChanges_) showOpponents();
}

void StatisticsWindow::showFigures() {
  for (int figure = 0; figure <= kLastFigure; ++figure) {
    HWND label = control(controlIdOf(static_cast<StatisticsFigure>(figure)));
    const std::string text = source_.figure(static_cast<StatisticsFigure>(figure));
    // A label is written only when its text differs, which spares a repaint on every tick.
    if (label && controlText(label) != text) SetWindowTextA(label, text.c_str());
  }
}

// Only the opponents changed since they were last shown are taken again.
void StatisticsWindow::showOpponents() {
  const std::uint64_t since = shownChanges_;
  shownChanges_ = source_.changes();
  // Must be read before the update: the selected row number may mean another opponent afterwards.
  const std::string selected = selectedName();
  table_.update(source_.opponentsChangedSince(since));
  // A refresh does not bring the selection into view, as that would scroll the list under the user
  // every time.
  showTable(selected, false);
}

// Drawn again when a day's counts changed, or a new day began.
void StatisticsWindow::showChart() {
  std::vector<ChartDay> days = source_.chart();
  if (days == days_) return;
  days_ = std::move(days);
  InvalidateRect(control(controlIdOf(StatisticsControl::Chart)), nullptr, FALSE);
}

std::string StatisticsWindow::selectedName() const {
  const int selected = ListView_GetNextItem(list(), -1, LVNI_SELECTED);
  // No selection gives -1, and a row beyond the table is refused too; both yield an empty name,
  // which showTable takes as nothing to select.
  if (selected < 0 || static_cast<std::size_t>(selected) >= table_.shownCount()) return {};
  return table_.shownRow(static_cast<std::size_t>(selected))[static_cast<std::size_t>(OpponentColumn::Name)].text;
}

// Call this after every change to table_, with the name selected before it. The list ties its
// selection to a row number: if the chosen opponent moves from row 3 to row 7, row 3 is cleared
// and row 7 selected. A name no longer shown leaves nothing selected.
void StatisticsWindow::showTable(const std::string& selectedName, bool bringIntoView) {
  HWND list = this->list();
  // The list stays scrolled where it was.
  ListView_SetItemCountEx(list, static_cast<int>(table_.shownCount()), LVSICF_NOSCROLL);
  // The list selects one row at most, and one has the focus: those are cleared, not every row, which would cost
  // Wine's list view a round of its own for each of them.
  for (const UINT state : {LVNI_SELECTED, LVNI_FOCUSED}) {
    const int item = ListView_GetNextItem(list, -1, state);
    if (item >= 0) ListView_SetItemState(list, item, 0, LVIS_SELECTED | LVIS_FOCUSED);
  }
  // The row count itself serves as "no row", since valid rows end one below it.
  const std::size_t row = selectedName.empty() ? table_.shownCount() : table_.findShown(selectedName);
  if (row < table_.shownCount()) {
    const int item = static_cast<int>(row);
    ListView_SetItemState(list, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (bringIntoView) ListView_EnsureVisible(list, item, FALSE);
  }
  // The same row numbers may now stand for other text, so the visible cells have to be asked for
  // again.
  InvalidateRect(list, nullptr, FALSE);
}

void StatisticsWindow::showSortArrows() {
  HWND header = ListView_GetHeader(list());
  const TableSort sort = table_.sort();
  for (int column = 0; column < static_cast<int>(kOpponentColumns); ++column) {
    HDITEMA item{};
    item.mask = HDI_FORMAT;
    if (!SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item))) continue;
    // Only the two arrow bits are changed in the format just read, so the heading's alignment and
    // other flags survive. Items are addressed by index, which stays the same when the user drags
    // a heading elsewhere.
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (column == static_cast<int>(sort.column)) item.fmt |= sort.descending ? HDF_SORTDOWN : HDF_SORTUP;
    SendMessageA(header, HDM_SETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
  }
}

void StatisticsWindow::sortBy(int column) {
  if (column < 0 || column >= static_cast<int>(kOpponentColumns)) return;
  const std::string selected = selectedName();
  table_.clickColumn(static_cast<OpponentColumn>(column));
  showTable(selected, true);
  showSortArrows();
}

void StatisticsWindow::fillItem(NMLVDISPINFOA& item) const {
  LVITEMA& wanted = item.item;
  if (!(wanted.mask & LVIF_TEXT) || !wanted.pszText || wanted.cchTextMax <= 0) return;
  // The row count in the list and the rows in table_ agree again only once showTable has run, so a
  // cell outside the table gets an empty text.
  const bool known = wanted.iItem >= 0 && static_cast<std::size_t>(wanted.iItem) < table_.shownCount() &&
                     wanted.iSubItem >= 0 && static_cast<std::size_t>(wanted.iSubItem) < kOpponentColumns;
  const char* text = known ? table_.shownRow(static_cast<std::size_t>(wanted.iItem))[wanted.iSubItem].text.c_str()
                           : "";
  // Cuts the text to the list's buffer, terminator included: room for 260 takes 259 characters.
  lstrcpynA(wanted.pszText, text, wanted.cchTextMax);
}

bool StatisticsWindow::onNotify(NMHDR& header) {
  if (header.hwndFrom != list()) return false;
  switch (header.code) {
    case LVN_GETDISPINFOA:
      fillItem(reinterpret_cast<NMLVDISPINFOA&>(header));
      return true;
    case LVN_COLUMNCLICK:
      sortBy(reinterpret_cast<NMLISTVIEW&>(header).iSubItem);
      return true;
    default:
      return false;
  }
}

// The filter takes effect with each change of its box. Copy and save take their text from table_,
// not from the list control, and their results are ignored because those functions tell the user
// of a failure themselves.
void StatisticsWindow::onCommand(int id, int code, HWND control) {
  const auto role = statisticsControlOf(id);
  if (role == StatisticsControl::Filter && code == EN_CHANGE) {
    const std::string selected = selectedName();
    table_.setFilter(controlText(control));
    showTable(selected, true);
  } else if (role == StatisticsControl::Copy && code == BN_CLICKED) {
    putOnClipboard(hwnd(), table_.tabSeparated());
  } else if (role == StatisticsControl::SaveAs && code == BN_CLICKED) {
    saveAsFile(hwnd(), table_.commaSeparated(), kExportFileName);
  }
}

bool StatisticsWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  result = 0;
  switch (message) {
    case WM_TIMER:
      if (wParam != kStatisticsTimerId) return false;
      refresh();
      return true;
    case WM_NOTIFY:
      return onNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (static_cast<int>(item.CtlID) != controlIdOf(StatisticsControl::Chart)) return false;
      paintDayChart(item, days_, font(ControlFont::Default), dpi());
      result = TRUE;
      return true;
    }
    case WM_CLOSE:
      // Handled here in full, so that the place is stored before the window goes.
      close();
      return true;
    case WM_DESTROY:
      KillTimer(hwnd(), kStatisticsTimerId);
      // Only the timer is ended here; false leaves the message to the rest of its handling.
      return false;
    default:
      return false;
  }
}

void StatisticsWindow::keepPlace() {
  WINDOWPLACEMENT place{};
  place.length = sizeof place;
  RECT outer{};
  // A minimised or maximised window is kept at the place it is restored to.
  if ((IsIconic(hwnd()) || IsZoomed(hwnd())) && GetWindowPlacement(hwnd(), &place)) {
    outer = place.rcNormalPosition;
  } else {
    GetWindowRect(hwnd(), &outer);
  }
  placement_.write({outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top});
}

void StatisticsWindow::takeKeptPlace() {
  // The form's own client size at this DPI, with the frame added, is the least outer size handed
  // to the stored place's reader. If that gives no place, the window stays where create() put it.
  const SIZE least = windowSizeForClient(
      twipsToPixels(form().clientWidthTwips, dpi()), twipsToPixels(form().clientHeightTwips, dpi()),
      static_cast<DWORD>(GetWindowLongA(hwnd(), GWL_STYLE)), static_cast<DWORD>(GetWindowLongA(hwnd(), GWL_EXSTYLE)),
      dpi());
  const std::vector<PixelRect> areas = workAreas();
  if (const auto place = placement_.read(areas, least.cx, least.cy)) {
    SetWindowPos(hwnd(), nullptr, place->left, place->top, place->width, place->height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace orvanta
