// The statistics window of the real orvanta.exe, reached as a player reaches it, through the main window's system
// menu, beside the real stand-in console: it opens once, beside the Options dialog that the same menu opens; what
// the console prints while it is open shows in its list and its figures within a second; a click on a column's
// header sorts the list; Copy puts the list as shown on the clipboard, Save as... in a file. The player's own journal waits aside
// meanwhile (harness/player_journal_backup.h).

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/list_view_reader.h"
#include "harness/player_journal_backup.h"
#include "harness/watched_console_test.h"
#include "harness/window_driver.h"
#include "test_support/file_bytes.h"
#include "test_support/waiting.h"
#include "ui/main_window_form.h"
#include "ui/statistics_window_form.h"

namespace orvanta {
namespace {

using namespace harness;
using test_support::fileBytes;
using test_support::waitUntil;

using Rows = std::vector<std::vector<std::string>>;

// A cell that stands for whatever time a row shows, which must be there.
const std::string kSomeTime = "<some time>";

// The rows without the times they show, which must be there where the test expects kSomeTime.
Rows withoutTimes(Rows rows) {
  for (std::vector<std::string>& row : rows) {
    const std::size_t last = static_cast<std::size_t>(OpponentColumn::Last);
    if (row.size() > last && !row[last].empty()) row[last] = kSomeTime;
  }
  return rows;
}

std::string clipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "<clipboard not opened>";
  if (const HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* bytes = static_cast<const char*>(GlobalLock(data))) text = bytes;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

class StatisticsTest : public WatchedConsoleTest {
 protected:
  void SetUp() override {
    WatchedConsoleTest::SetUp();
    DeleteFileA(journalPath().c_str());
  }

  DWORD programId() const {
    DWORD id = 0;
    GetWindowThreadProcessId(window_, &id);
    return id;
  }
  // The system menu's command, as the menu sends it when the player picks it.
  void choose(unsigned command) const { PostMessageA(window_, WM_SYSCOMMAND, command, 0); }
  HWND openStatistics() const {
    choose(kStatisticsCommand);
    return waitForWindow(programId(), "Statistics");
  }
  static HWND control(HWND statistics, StatisticsControl role) { return GetDlgItem(statistics, controlIdOf(role)); }
  static std::string figure(HWND statistics, StatisticsFigure role) {
    return textOf(GetDlgItem(statistics, controlIdOf(role)));
  }
  // Waits until the list shows exactly these rows.
  static ::testing::AssertionResult listShows(HWND statistics, const Rows& expected) {
    const HWND list = control(statistics, StatisticsControl::List);
    if (waitUntil([&] { return withoutTimes(listViewRows(list)) == expected; }, 5000)) {
      return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure() << "the list shows:";
    for (const std::vector<std::string>& row : listViewRows(list)) {
      failure << "\n ";
      for (const std::string& cell : row) failure << " [" << cell << "]";
    }
    return failure;
  }
};

TEST_F(StatisticsTest, TheSystemMenuOpensOneStatisticsWindowAndTheOptionsDialog) {
  ASSERT_NO_FATAL_FAILURE(start({}));
  const HWND statistics = openStatistics();
  ASSERT_NE(statistics, nullptr) << "no statistics window";
  EXPECT_EQ(listViewColumns(control(statistics, StatisticsControl::List)),
            (std::vector<std::string>{"Name", "Kills", "Deaths", "Last"}));

  // Chosen again: the same window comes to the front, no second one opens.
  choose(kStatisticsCommand);
  const HWND options = (choose(kOptionsCommand), waitForWindow(programId(), "Options"));
  EXPECT_NE(options, nullptr) << "no Options dialog";
  std::size_t shown = 0;
  for (HWND window : visibleTopLevelWindows(programId())) shown += textOf(window) == "Statistics";
  EXPECT_EQ(shown, 1u);

  // Closing it leaves the program running and watching.
  SendMessageA(statistics, WM_CLOSE, 0, 0);
  EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(statistics); }, 5000));
  print(killLine("Ann"));
  waitForReplies(1);
  EXPECT_EQ(replies(), (std::vector<std::string>{killReply("Ann", 1)}));
}

TEST_F(StatisticsTest, KillsAndDeathsPrintedWhileItIsOpenShowInItsListAndFiguresAndItSortsAndCopies) {
  // Three kills of an old foe from before the journal was kept, as the rules store them (kills + 1).
  ASSERT_NO_FATAL_FAILURE(start({}, "[Old Foe]\r\nkills=4\r\n"));
  const HWND statistics = openStatistics();
  ASSERT_NE(statistics, nullptr) << "no statistics window";
  ASSERT_TRUE(listShows(statistics, {{"Old Foe", "3", "0", ""}}));

  print(killLine("Ann"));
  print(killLine("Ann"));
  print(kName + "^7 was sabered by Kyle ^1K^7");
  waitForReplies(2);
  EXPECT_TRUE(listShows(statistics, {{"Old Foe", "3", "0", ""},
                                     {"Ann", "2", "0", kSomeTime},
                                     {"Kyle K", "0", "1", kSomeTime}}));
  EXPECT_TRUE(waitUntil([&] { return figure(statistics, StatisticsFigure::SessionDeaths) == "1"; }, 3000));
  EXPECT_EQ(figure(statistics, StatisticsFigure::TotalKills), "2");
  EXPECT_EQ(figure(statistics, StatisticsFigure::TotalDeaths), "1");
  EXPECT_EQ(figure(statistics, StatisticsFigure::SessionKills), "2");
  EXPECT_EQ(figure(statistics, StatisticsFigure::ConsoleState), "The game's console is found.");

  const HWND list = control(statistics, StatisticsControl::List);
  clickColumnHeader(list, static_cast<int>(OpponentColumn::Name));
  EXPECT_TRUE(listShows(statistics, {{"Ann", "2", "0", kSomeTime},
                                     {"Kyle K", "0", "1", kSomeTime},
                                     {"Old Foe", "3", "0", ""}}));
  clickColumnHeader(list, static_cast<int>(OpponentColumn::Name));
  EXPECT_TRUE(listShows(statistics, {{"Old Foe", "3", "0", ""},
                                     {"Kyle K", "0", "1", kSomeTime},
                                     {"Ann", "2", "0", kSomeTime}}));
  // Most deaths first; between equals, names A to Z.
  clickColumnHeader(list, static_cast<int>(OpponentColumn::Deaths));
  EXPECT_TRUE(listShows(statistics, {{"Kyle K", "0", "1", kSomeTime},
                                     {"Ann", "2", "0", kSomeTime},
                                     {"Old Foe", "3", "0", ""}}));

  typeText(control(statistics, StatisticsControl::Filter), "OLD");
  EXPECT_TRUE(listShows(statistics, {{"Old Foe", "3", "0", ""}}));
  clickButton(control(statistics, StatisticsControl::Copy));
  EXPECT_EQ(clipboardText(), "Name\tKills\tDeaths\tLast\r\nOld Foe\t3\t0\t\r\n");

  // Save as...: the standard dialog, a name typed into it where it puts the focus, Enter.
  const std::string saved = folder_.file("opponents.csv");
  PostMessageA(control(statistics, StatisticsControl::SaveAs), BM_CLICK, 0, 0);
  const HWND dialog = waitForWindow(programId(), "Save As");
  ASSERT_NE(dialog, nullptr) << "no save dialog";
  HWND nameBox = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (nameBox = focusOf(dialog)) != nullptr; }, 5000));
  setTextOf(nameBox, saved);
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(waitUntil([&] { return fileBytes(saved) == "Name,Kills,Deaths,Last\r\nOld Foe,3,0,\r\n"; }, 5000))
      << fileBytes(saved).value_or("<no file>");
}

}  // namespace
}  // namespace orvanta
