// The main window in the test's own process: its change notifications, the log
// box's view, the layout at another DPI and the keys that the window decides.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "app/log_view_on_window.h"
#include "app/settings_bindings.h"
#include "app/win32/main_window_handlers.h"
#include "console/console_bridge.h"
#include "support/console_side.h"
#include "support/fake_clock.h"
#include "support/fake_statistics_source.h"
#include "support/fakes.h"
#include "support/step_failures.h"
#include "ui/main_window_form.h"
#include "ui/win32/control_text.h"
#include "ui/win32/main_window.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/options_window.h"
#include "vocabulary/win32/clock.h"
#include "watcher/kept_counts.h"
#include "watcher/kill_stats.h"
#include "watcher/log_watcher.h"
#include "watcher/win32/time_of_day.h"

namespace orvanta {
namespace {

// No game console: every lookup finds nothing.
class NoConsole : public WindowMessaging {
 public:
  WindowHandle findWindow(const char*, WindowHandle) override { return 0; }
  WindowHandle findChild(WindowHandle, WindowHandle, const char*) override { return 0; }
  std::optional<long> getTextLength(WindowHandle) override { return std::nullopt; }
  std::optional<std::string> getText(WindowHandle, std::size_t) override { return std::nullopt; }
  SendOutcome setText(WindowHandle, const std::string&) override { return SendOutcome::NotDelivered; }
  SendOutcome sendChar(WindowHandle, unsigned) override { return SendOutcome::NotDelivered; }
  GuardedPress sendCharIfText(WindowHandle, const std::string&, unsigned) override { return {}; }
  SendOutcome setSelection(WindowHandle, long, long) override { return SendOutcome::NotDelivered; }
  SendOutcome replaceSelection(WindowHandle, const std::string&) override { return SendOutcome::NotDelivered; }
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.create());
    window.setHandlers(
        mainWindowHandlers(window, boxes, watcher, side.outbox, clock, OtherWindows{options, statistics}, kept));
  }

  HWND control(Field field) const { return GetDlgItem(window.hwnd(), controlIdOf(field)); }
  HWND control(Button button) const { return GetDlgItem(window.hwnd(), controlIdOf(button)); }

  int writesOf(const std::string& section, const std::string& key) const {
    int count = 0;
    // The store records a write under its section and key joined by a slash, e.g. "program/name".
    for (const auto& write : store.writes) count += write.first == section + "/" + key ? 1 : 0;
    return count;
  }

  // A key as the loop receives it from the keyboard. What the window posts in
  // answer is taken off the queue, never handled: a WM_CLOSE would end the test
  // process as it ends the program.
  std::vector<UINT> press(HWND target, WPARAM key) {
    // A real key goes to the control with the focus, and what Enter does depends on which control
    // that is.
    SetFocus(target);
    MSG message{target, WM_KEYDOWN, key, 1, GetTickCount(), {}};
    // Handed straight to the loop's dispatcher, so the key has been dealt with when the call
    // returns.
    dispatchWindowMessage(message);
    std::vector<UINT> posted;
    MSG left{};
    while (PeekMessageA(&left, window.hwnd(), 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE)) posted.push_back(left.message);
    return posted;
  }

  testing::InMemoryStore store;
  testing::InMemoryProfile victims;
  NoConsole messaging;
  Win32Clock clock;
  testing::StepFailures stepFailures;
  testing::ConsoleSide side{messaging, clock, stepFailures};
  MainWindow window{GetModuleHandleA(nullptr)};
  Settings settings{store};
  BoxesShowSettings boxes{settings, window};
  TimerFollowsSettings timerFollows{settings, window};
  LogViewOnWindow logView{window};
  KillStats stats{settings, victims, NumberFormat{}, BracketReplacements{}};
  KeptCounts kept{store};
  Win32TimeOfDay timeOfDay;
  testing::InMemoryJournalFile journalFile;
  Journal journal{journalFile, store};
  testing::FakeLocalClock localTime;
  LogWatcher watcher{WatcherServices{side.bridge, side.typed, side.pacer, side.outbox, settings, logView, stats,
                                     clock, timeOfDay, journal, localTime, stepFailures}};
  OptionsWindow options{GetModuleHandleA(nullptr), settings};
  testing::FakeStatisticsSource statisticsSource;
  StatisticsWindow statistics{GetModuleHandleA(nullptr), statisticsSource, store};
};

// Whether or not the edit control reports a change of its own, a value set from
// code and a keystroke each store it exactly once.
TEST_F(MainWindowTest, EveryChangeIsStoredOnce) {
  struct Case {
    Setting setting;
    Field field;
    const char* section;
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {Setting::PlayerName, Field::PlayerName, "program", "name", "Tavik Rhee"},
      {Setting::RefreshMs, Field::RefreshMs, "program", "refresh", "250"},
      {Setting::SaberTemplate, Field::SaberTemplate, "messages", "sabermsg", "%n down"},
      {Setting::KickTemplate, Field::KickTemplate, "messages", "kickmsg", "%n kicked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    store.writes.clear();
    settings.set(c.setting, c.text);
    EXPECT_EQ(writesOf(c.section, c.key), 1);
    EXPECT_EQ(window.text(c.field), c.text);
    EXPECT_EQ(store.value(c.section, c.key), c.text);
  }

  store.writes.clear();
  HWND name = control(Field::PlayerName);
  SendMessageA(name, EM_SETSEL, 10, 10);
  SendMessageA(name, WM_CHAR, 'x', 1);
  EXPECT_EQ(writesOf("program", "name"), 1);
  EXPECT_EQ(store.value("program", "name"), "Tavik Rheex");
}

TEST_F(MainWindowTest, AppendingToTheLogKeepsAScrolledUpViewAndFollowsTheEndOtherwise) {
  HWND log = control(Field::ConsoleLog);
  std::string lines;
  for (int i = 1; i <= 200; ++i) lines += "line " + std::to_string(i) + "\r\n";
  window.setText(Field::ConsoleLog, lines);
  const auto firstVisible = [&] { return static_cast<int>(SendMessageA(log, EM_GETFIRSTVISIBLELINE, 0, 0)); };
  EXPECT_GT(firstVisible(), 150) << "a new log shows its end";

  SendMessageA(log, WM_VSCROLL, SB_TOP, 0);
  SendMessageA(log, EM_SETSEL, 5, 9);
  window.appendText(Field::ConsoleLog, "line 201\r\n");
  EXPECT_EQ(firstVisible(), 0);
  DWORD start = 0, end = 0;
  SendMessageA(log, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(DWORD{5}, DWORD{9}));

  SendMessageA(log, WM_VSCROLL, SB_BOTTOM, 0);
  const int before = firstVisible();
  window.appendText(Field::ConsoleLog, "line 202\r\nline 203\r\nline 204\r\n");
  EXPECT_EQ(firstVisible(), before + 3);
  EXPECT_EQ(controlText(log), lines + "line 201\r\nline 202\r\nline 203\r\nline 204\r\n");
}

TEST_F(MainWindowTest, ADpiChangeLaysTheWindowOutAgain) {
  for (unsigned dpi : {144u, 120u, 96u}) {
    SCOPED_TRACE(dpi);
    RECT suggested{40, 30, 40 + 100, 30 + 100};
    SendMessageA(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    RECT client{};
    GetClientRect(window.hwnd(), &client);
    EXPECT_EQ(client.right, twipsToPixels(12270, dpi));
    EXPECT_EQ(client.bottom, twipsToPixels(10320, dpi));

    RECT currentLine{};
    GetWindowRect(control(Field::CurrentLine), &currentLine);
    MapWindowPoints(nullptr, window.hwnd(), reinterpret_cast<POINT*>(&currentLine), 2);
    const PixelRect expected = toPixels({0, 1560, 12255, 5685}, dpi);
    EXPECT_EQ(currentLine.top, expected.top);
    EXPECT_EQ(currentLine.bottom - currentLine.top, expected.height);

    LOGFONTA say{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control(Button::Say), WM_GETFONT, 0, 0)), sizeof say, &say);
    EXPECT_EQ(say.lfHeight, fontHeightPixels(975, dpi));
  }
}

// Enter presses "Say" unless another button has the focus, which it presses
// instead; Esc does nothing anywhere, the multi-line boxes included.
TEST_F(MainWindowTest, EnterAndEscapeDoWhatTheWindowSays) {
  window.setText(Field::ChatText, "hello");
  window.setText(Field::ConsoleCommand, "g_speed 400");
  press(control(Field::ConsoleCommand), VK_RETURN);
  EXPECT_EQ(window.text(Field::ChatText), "");
  EXPECT_EQ(window.text(Field::ConsoleCommand), "g_speed 400");

  window.setText(Field::ChatText, "hello");
  press(control(Button::RunCommand), VK_RETURN);
  EXPECT_EQ(window.text(Field::ConsoleCommand), "");
  EXPECT_EQ(window.text(Field::ChatText), "hello");

  for (HWND target : {control(Field::ConsoleLog), control(Field::CurrentLine), control(Field::ChatText),
                      control(Button::Say)}) {
    SCOPED_TRACE(GetDlgCtrlID(target));
    EXPECT_EQ(press(target, VK_ESCAPE), std::vector<UINT>{});
    EXPECT_EQ(window.text(Field::ChatText), "hello");
  }
}

}  // namespace
}  // namespace orvanta
