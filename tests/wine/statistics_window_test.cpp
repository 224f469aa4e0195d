// The statistics window in the test's own process, on a source the test sets: the rows it shows, their order after
// a click on a column's header, the filter, Copy's clipboard text, a change shown at the next tick, its place
// kept; and the main window's system menu, which opens it.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "support/fake_statistics_source.h"
#include "support/fakes.h"
#include "ui/main_window_form.h"
#include "ui/statistics_window_form.h"
#include "ui/win32/control_text.h"
#include "ui/win32/main_window.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/statistics_window.h"

namespace orvanta {
namespace {

using testing::opponentRow;

// The source order, bravo, Alpha, charlie, [KoS]Delta, is none of the orders the tests expect, so
// rows shown unsorted fail. Charlie is given no last time, which covers the empty cell, and the
// mixed case and the bracket test how names compare.
std::vector<OpponentRow> fourOpponents() {
  return {opponentRow("bravo", 5, 1, "2026-12-20 18:00", 20), opponentRow("Alpha", 7, 3, "2026-12-10 18:00", 10),
          opponentRow("charlie", 2, 0), opponentRow("[KoS]Delta", 9, 2, "2027-01-02 19:30", 30)};
}

// Thirty days of play, some without any.
std::vector<ChartDay> thirtyDays() {
  std::vector<ChartDay> days;
  for (int day = 0; day < kChartDays; ++day) {
    // Index 6 gives the label "7" with 18 and 1. Index 20 gives 0 and 0, a day without any play.
    days.push_back({std::to_string(day + 1), day % 4 == 0 ? 0u : unsigned(day % 7 * 3), unsigned(day % 5)});
  }
  return days;
}

// Every test starts with the window already open on the same four opponents. The window runs on
// the test's own thread, so a sent message has been handled in full when SendMessageA returns, and
// the checks can follow at once.
class StatisticsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source is filled before show(), so the first display already has the rows and the
    // figures without a tick.
    source.rows = fourOpponents();
    source.figures[StatisticsFigure::PlayerName] = "Tavik Rhee";
    source.figures[StatisticsFigure::TotalKills] = "23";
    source.days = thirtyDays();
    window.show();
    // A fatal failure here keeps the test's body from running without a window.
    ASSERT_NE(window.hwnd(), nullptr);
  }

  HWND control(StatisticsControl role) const { return window.control(controlIdOf(role)); }
  HWND list() const { return control(StatisticsControl::List); }

  std::string cell(int row, int column) const {
    // Zeroed, so a cell that gives no text reads as an empty string. Longer text is cut to fit the
    // 256 bytes.
    char text[256] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list(), LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
  }

  // Reads the rows from top to bottom, so one comparison checks both the order and what the filter
  // let through.
  std::vector<std::string> shownNames() const {
    std::vector<std::string> names;
    const int count = static_cast<int>(SendMessageA(list(), LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) names.push_back(cell(row, 0));
    return names;
  }

  // A click on the column's header as the mouse gives it: pressed and let go over it.
  void clickHeader(int column) const {
    HWND header = ListView_GetHeader(list());
    RECT place{};
    // The rectangle is in the header's own client coordinates, the same ones the mouse messages
    // carry, so its middle needs no conversion.
    SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&place));
    const LPARAM point = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(header, WM_LBUTTONUP, 0, point);
  }

  int sortArrow(int column) const {
    HDITEMA item{};
    item.mask = HDI_FORMAT;
    SendMessageA(ListView_GetHeader(list()), HDM_GETITEMA, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
    // Leaves out the other format bits, such as the alignment. A column without an arrow gives 0.
    return item.fmt & (HDF_SORTUP | HDF_SORTDOWN);
  }

  std::string figure(StatisticsFigure which) const { return controlText(window.control(controlIdOf(which))); }

  // Sends the timer's message directly, so a test decides when a tick happens and need not wait
  // out the interval.
  void tick() { SendMessageA(window.hwnd(), WM_TIMER, kStatisticsTimerId, 0); }

  // The store and the source are declared before the window that works on them. Members are
  // destroyed in reverse order, so both outlive it.
  testing::InMemoryStore store;
  testing::FakeStatisticsSource source;
  StatisticsWindow window{GetModuleHandleA(nullptr), source, store};
};

TEST_F(StatisticsWindowTest, ShowsEveryOpponentMostKillsFirstAndTheFigures) {
  // No header has been clicked yet: the kills 9, 7, 5, 2 give the order the window opens with.
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"[KoS]Delta", "Alpha", "bravo", "charlie"}));
  EXPECT_EQ(cell(1, 1), "7");
  EXPECT_EQ(cell(1, 2), "3");
  EXPECT_EQ(cell(1, 3), "2026-12-10 18:00");
  EXPECT_EQ(figure(StatisticsFigure::PlayerName), "Tavik Rhee");
  EXPECT_EQ(figure(StatisticsFigure::TotalKills), "23");
  EXPECT_EQ(sortArrow(1), HDF_SORTDOWN);
  EXPECT_GE(source.refreshes, 1);
  char caption[32] = {};
  GetWindowTextA(window.hwnd(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Statistics");
}

TEST_F(StatisticsWindowTest, AHeaderClickSortsByItsColumnAndAgainTheOtherWay) {
  // The clicks build on each other in one window. A first click on the names sorts upwards and a
  // second turns it round, while the last time and the deaths start downwards. Deaths 3, 2, 1, 0
  // put Alpha first.
  const struct {
    int column;
    int arrow;
    std::vector<std::string> names;
  } clicks[] = {
      {0, HDF_SORTUP, {"[KoS]Delta", "Alpha", "bravo", "charlie"}},
      {0, HDF_SORTDOWN, {"charlie", "bravo", "Alpha", "[KoS]Delta"}},
      {3, HDF_SORTDOWN, {"[KoS]Delta", "bravo", "Alpha", "charlie"}},
      {2, HDF_SORTDOWN, {"Alpha", "[KoS]Delta", "bravo", "charlie"}},
  };
  for (const auto& click : clicks) {
    clickHeader(click.column);
    EXPECT_EQ(shownNames(), click.names) << click.column;
    // Checks all four columns, so an arrow left behind on the column sorted before is caught too.
    for (int column = 0; column < 4; ++column) {
      EXPECT_EQ(sortArrow(column), column == click.column ? click.arrow : 0) << column;
    }
  }
}

TEST_F(StatisticsWindowTest, TheFilterNarrowsByNameAnyCaseAndCopyTakesWhatIsShown) {
  SetWindowTextA(control(StatisticsControl::Filter), "L");  // as typed: the box reports its change
  // The capital L finds the small l in Delta, Alpha and charlie; bravo has none. The order by
  // kills stays.
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"[KoS]Delta", "Alpha", "charlie"}));
  SendMessageA(control(StatisticsControl::Copy), BM_CLICK, 0, 0);
  ASSERT_TRUE(OpenClipboard(window.hwnd()));
  HANDLE data = GetClipboardData(CF_TEXT);
  // The clipboard owns the handle, so it is unlocked but not freed, and the text is copied out
  // before the clipboard closes.
  const std::string copied = data ? static_cast<const char*>(GlobalLock(data)) : "";
  if (data) GlobalUnlock(data);
  CloseClipboard();
  // Charlie's line keeps its last tab although the field after it is empty, so every line has four
  // fields.
  EXPECT_EQ(copied,
            "Name\tKills\tDeaths\tLast\r\n"
            "[KoS]Delta\t9\t2\t2027-01-02 19:30\r\n"
            "Alpha\t7\t3\t2026-12-10 18:00\r\n"
            "charlie\t2\t0\t\r\n");
  SetWindowTextA(control(StatisticsControl::Filter), "");
  EXPECT_EQ(shownNames().size(), 4u);
}

// The figures are read at every tick; the rows only when the source says they changed, and then shown in the
// order, the filter and with the selection the player had.
TEST_F(StatisticsWindowTest, AChangeShowsAtTheNextTickKeepingSortFilterAndSelection) {
  clickHeader(0);
  // All four names contain an "a", and so does Aaron, who comes later. Sorted by name, bravo is
  // then in row 2.
  SetWindowTextA(control(StatisticsControl::Filter), "a");
  ListView_SetItemState(list(), 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ASSERT_EQ(cell(2, 0), "bravo");

  source.figures[StatisticsFigure::TotalKills] = "24";
  // Changes the rows directly and not through setOpponents, so the tick below must update the
  // figure and leave the list alone.
  source.rows.push_back(opponentRow("Aaron", 1, 0));  // not yet a change the source told of
  tick();
  EXPECT_EQ(figure(StatisticsFigure::TotalKills), "24");
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"[KoS]Delta", "Alpha", "bravo", "charlie"}));

  // The copy includes Aaron, so the announced change brings a new row and new values for bravo
  // together.
  std::vector<OpponentRow> rows = source.rows;
  rows[0] = opponentRow("bravo", 6, 1, "2027-01-02 20:00", 40);
  source.setOpponents(rows);
  tick();
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"[KoS]Delta", "Aaron", "Alpha", "bravo", "charlie"}));
  EXPECT_EQ(cell(3, 1), "6");
  // Aaron sorts ahead of Alpha and pushes bravo from row 2 to row 3. The selection must follow the
  // opponent, not the row number.
  EXPECT_EQ(ListView_GetNextItem(list(), -1, LVNI_SELECTED), 3);
}

TEST_F(StatisticsWindowTest, EscapeClosesItKeepingItsPlaceForTheNextOpening) {
  SetWindowPos(window.hwnd(), nullptr, 60, 50, 700, 640, SWP_NOZORDER);
  HWND filter = control(StatisticsControl::Filter);
  SetFocus(filter);
  // The key is addressed to the filter box, which has the focus, and goes through
  // dispatchWindowMessage, so Escape has to work from inside a child control.
  MSG key{filter, WM_KEYDOWN, VK_ESCAPE, 1, GetTickCount(), {}};
  dispatchWindowMessage(key);
  // Empties the queue before the window is checked, so a close that was only posted is carried out
  // as well.
  MSG posted{};
  while (PeekMessageA(&posted, nullptr, 0, 0, PM_REMOVE)) dispatchWindowMessage(posted);
  EXPECT_EQ(window.hwnd(), nullptr);
  EXPECT_EQ(store.value("statistics", "left"), "60");
  EXPECT_EQ(store.value("statistics", "top"), "50");
  EXPECT_EQ(store.value("statistics", "width"), "700");
  EXPECT_EQ(store.value("statistics", "height"), "640");

  // The same object opens again after its window is gone, and must take up the stored place and
  // fill its list anew.
  window.show();
  RECT place{};
  GetWindowRect(window.hwnd(), &place);
  EXPECT_EQ(place.left, 60);
  EXPECT_EQ(place.right - place.left, 700);
  EXPECT_EQ(shownNames().size(), 4u);
}

TEST_F(StatisticsWindowTest, ItGrowsWithTheWindowAndFollowsANewDpi) {
  RECT before{};
  GetWindowRect(list(), &before);
  RECT outer{};
  GetWindowRect(window.hwnd(), &outer);
  SetWindowPos(window.hwnd(), nullptr, 0, 0, outer.right - outer.left + 200, outer.bottom - outer.top + 100,
               SWP_NOMOVE | SWP_NOZORDER);
  RECT after{};
  GetWindowRect(list(), &after);
  // The list takes all of the 200 extra pixels in width but only 50 of the 100 in height.
  EXPECT_EQ(after.right - after.left, before.right - before.left + 200);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + 50);

  const int nameWidth = ListView_GetColumnWidth(list(), 0);
  RECT suggested{40, 30, 40 + 1200, 30 + 1100};
  SendMessageA(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  // The step from 96 to 144 DPI is a factor of 1.5, so a column of 100 pixels becomes 150. This
  // expects the window to have opened at 96 DPI.
  EXPECT_EQ(ListView_GetColumnWidth(list(), 0), MulDiv(nameWidth, 144, 96));
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(list(), WM_GETFONT, 0, 0)), sizeof font, &font);
  EXPECT_EQ(font.lfHeight, fontHeightPixels(kDefaultFont.centipoints, 144));
  MINMAXINFO limits{};
  SendMessageA(window.hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  // The smallest size counts the whole window with its frame, so it must be more than the form's
  // client width at the new DPI.
  EXPECT_GT(limits.ptMinTrackSize.x, twipsToPixels(statisticsWindowForm().clientWidthTwips, 144));
}

// The two commands head the system menu above a separator, and each takes its own way.
TEST(MainWindowSystemMenu, OpensTheStatisticsAndTheOptions) {
  MainWindow window(GetModuleHandleA(nullptr));
  ASSERT_TRUE(window.create());
  std::vector<Button> clicked;
  int statisticsShown = 0;
  MainWindowHandlers handlers;
  handlers.clicked = [&](Button button) { clicked.push_back(button); };
  handlers.showStatistics = [&] { ++statisticsShown; };
  window.setHandlers(handlers);
  // FALSE asks for the window's own copy of the system menu, the one its commands were added to.
  HMENU menu = GetSystemMenu(window.hwnd(), FALSE);
  ASSERT_NE(menu, nullptr);
  const struct {
    unsigned id;
    const char* text;
  } items[] = {{0x0010, "Statistics..."}, {0x0020, "Options..."}};
  for (int position = 0; position < 2; ++position) {
    EXPECT_EQ(GetMenuItemID(menu, position), items[position].id);
    char text[32] = {};
    GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, items[position].text);
  }
  EXPECT_TRUE(GetMenuState(menu, 2, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_GT(GetMenuItemCount(menu), 3);  // the system's own items follow

  SendMessageA(window.hwnd(), WM_SYSCOMMAND, 0x0020, 0);
  // The Options command arrives as a click on the Options button, and as the only one.
  EXPECT_EQ(clicked, std::vector<Button>{Button::Options});
  SendMessageA(window.hwnd(), WM_SYSCOMMAND, 0x0010 | 0x2, 0);  // the low bits are the system's
  // The id 0x0012 must still count as 0x0010. Exactly 1 also shows that the Options command before
  // it did not open the statistics.
  EXPECT_EQ(statisticsShown, 1);
}

}  // namespace
}  // namespace orvanta
