// The real orvanta.exe as a user meets it: started from its folder, looked at and driven from outside.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "harness/process.h"
#include "harness/program_under_test.h"
#include "harness/scratch_folder.h"
#include "harness/settings_registry.h"
#include "harness/standin_console.h"
#include "harness/window_driver.h"
#include "test_support/launch_record.h"
#include "test_support/waiting.h"
#include "ui/main_window_form.h"

namespace orvanta {
namespace {

using namespace harness;
using namespace test_support;

// The %n and %s, like the ^ colour codes, are compared as plain characters: the setting and its
// label hold the unfilled pattern.
const std::string kSaberDefault = "^3%n^1,You are the ^5%s^1 person i have killed.";
const std::string kKickDefault = "^1Haha, %n, you shit head, i kicked you.";
// The stub game waits for this event before it writes its record and ends, so that a launched game is still
// running when a test looks for it.
const char kStubHoldEvent[] = "Local\\orvanta-e2e-stub-hold";

// Each test begins with none of the started programs running and no settings stored, so one that
// needs a second copy or stored values has to set them up itself, after SetUp and before it starts
// the program.
class StartupTest : public ::testing::Test {
 protected:
  // Programs are ended before the settings are cleared, so that a copy left over from an earlier
  // test isn't still at work on them while they go.
  void SetUp() override {
    endStartedPrograms();
    clearSettings();
    // A manual-reset event, not set at first: once set it stays set, so a stub that begins to wait
    // only after the release still gets through.
    stubHold_ = CreateEventA(nullptr, TRUE, FALSE, kStubHoldEvent);
    // A child process inherits its parent's environment by default, so the event's name can pass
    // from the test through the program to the game it launches.
    SetEnvironmentVariableA("ORVANTA_STUB_HOLD", kStubHoldEvent);
  }

  // The event is set first, so that a stub still waiting is let go even when a test ended early on
  // a failed ASSERT. Setting it again after releaseStub changes nothing. The handle is closed
  // last, as the steps before may still need the event.
  void TearDown() override {
    SetEvent(stubHold_);
    SetEnvironmentVariableA("ORVANTA_STUB_HOLD", nullptr);
    endStartedPrograms();
    CloseHandle(stubHold_);
  }

  // The release lasts for the rest of the test: a stub launched after it is not held, so any look
  // for a running game must come before this call.
  void releaseStub() const { SetEvent(stubHold_); }

 private:
  HANDLE stubHold_ = nullptr;
};

struct Setting {
  const char* section;
  const char* key;
  std::optional<std::string> stored;  // before the start; nullopt: missing
  std::string expected;               // stored after the start and shown by the field
  Field field;
};

void expectSettingsStoredAndShown(HWND window, const std::vector<Setting>& settings) {
  for (const Setting& setting : settings) {
    SCOPED_TRACE(std::string(setting.section) + "\\" + setting.key);
    const std::optional<StoredValue> stored = storedSetting(setting.section, setting.key);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(stored->data, setting.expected);
    EXPECT_EQ(textOf(controlOf(window, setting.field)), setting.expected);
  }
}

TEST_F(StartupTest, FirstStartStoresTheFiveDefaultsAndShowsThem) {
  const std::vector<Setting> defaults = {
      {"program", "kills", std::nullopt, "0", Field::KillTotal},
      {"program", "name", std::nullopt, "Exact Name", Field::PlayerName},
      {"program", "refresh", std::nullopt, "10", Field::RefreshMs},
      {"messages", "sabermsg", std::nullopt, kSaberDefault, Field::SaberTemplate},
      {"messages", "kickmsg", std::nullopt, kKickDefault, Field::KickTemplate},
  };
  Process program;
  HWND window = startOrvanta(program, freshScratchFolder(WithGame::no));
  ASSERT_NE(window, nullptr);
  expectSettingsStoredAndShown(window, defaults);
}

TEST_F(StartupTest, StoredSettingsAreLoadedAsStoredExceptAnEmptyOneAndAnOutOfRangeInterval) {
  const std::vector<Setting> settings = {
      {"program", "kills", "not a number", "not a number", Field::KillTotal},
      {"program", "name", "Tavik Rhee", "Tavik Rhee", Field::PlayerName},
      {"program", "refresh", "12345abc", "9999", Field::RefreshMs},
      {"messages", "sabermsg", "", kSaberDefault, Field::SaberTemplate},
      {"messages", "kickmsg", " ", " ", Field::KickTemplate},
  };
  for (const Setting& setting : settings) storeSetting(setting.section, setting.key, *setting.stored);
  Process program;
  HWND window = startOrvanta(program, freshScratchFolder(WithGame::no));
  ASSERT_NE(window, nullptr);
  expectSettingsStoredAndShown(window, settings);
}

// The main window's controls as the user gets them, in units of 1/1440 inch from the client area's corner.
struct ExpectedControl {
  const char* name;  // the form's name for the control, which gives its ID
  const char* windowClass;
  std::string text;
  int left, top, width, height;  // width 0: a label sized to its caption
  LONG style;                    // within the class's style mask below
};

// Keeps the style bits the table speaks for and drops the rest, such as WS_CHILD or WS_VISIBLE.
// For a Static the mask is 0, so its style compares as 0 == 0 and says nothing about the label.
LONG styleMask(const std::string& windowClass) {
  if (windowClass == "Edit") return ES_MULTILINE | ES_READONLY | ES_PASSWORD | WS_VSCROLL;
  if (windowClass == "Button") return BS_TYPEMASK;
  return 0;
}

const LONG kLog = ES_MULTILINE | ES_READONLY | WS_VSCROLL;

// The ID the main window's form gives the control of that name; 0 for a name it does not hold.
int idOfControlNamed(const std::string& name) {
  for (const ControlSpec& control : mainWindowForm().controls) {
    if (control.name == name) return control.id;
  }
  return 0;
}

const std::vector<ExpectedControl>& expectedControls() {
  static const std::vector<ExpectedControl> controls = {
      {"Text1", "Edit", "", 0, 0, 12255, 1575, kLog},
      // The current line is one line: it goes without the scroll bar whose redraw every change costs.
      {"Text2", "Edit", "", 0, 1560, 12255, 5685, ES_MULTILINE | ES_READONLY},
      {"Text5", "Edit", "", 0, 7320, 10215, 975, ES_MULTILINE | WS_VSCROLL},
      {"Command5", "Button", "Say", 10320, 7320, 1815, 975, BS_DEFPUSHBUTTON},
      {"Label6", "Static", "Normal Chat:", 120, 8520, 975, 255, 0},
      {"Command6", "Button", "-= LOL =-", 1200, 8400, 855, 495, BS_PUSHBUTTON},
      {"Command7", "Button", "Stop Laming!", 2160, 8400, 855, 495, BS_PUSHBUTTON},
      {"Command8", "Button", "Please Stop that!", 3120, 8400, 855, 495, BS_PUSHBUTTON},
      {"Label9", "Static", "Warnings:", 4080, 8520, 735, 255, 0},
      {"Command10", "Button", "Kick Warning", 4920, 8400, 975, 495, BS_PUSHBUTTON},
      {"Command9", "Button", "Ban Warning", 6000, 8400, 975, 495, BS_PUSHBUTTON},
      {"Label10", "Static", "Admin Tools:", 7080, 8520, 975, 255, 0},
      {"Text6", "Edit", "Gravity", 8160, 8520, 735, 285, 0},
      {"Command11", "Button", "OK", 9000, 8520, 495, 255, BS_PUSHBUTTON},
      {"Text7", "Edit", "Speed", 9840, 8520, 735, 285, 0},
      {"Command12", "Button", "OK", 10680, 8520, 495, 255, BS_PUSHBUTTON},
      {"Label11", "Static", "Academy Mod:", 120, 9000, 1095, 255, 0},
      // The password box's word is checked apart: any eight lowercase letters.
      {"Text8", "Edit", "", 1320, 9000, 1215, 285, ES_PASSWORD},
      {"Command13", "Button", "Login", 2640, 9000, 615, 255, BS_PUSHBUTTON},
      {"Command14", "Button", "Logout", 2640, 9240, 615, 255, BS_PUSHBUTTON},
      {"Text9", "Edit", "Player to kick", 3360, 9000, 1335, 285, 0},
      {"Command15", "Button", "Kick", 4800, 9000, 495, 255, BS_PUSHBUTTON},
      {"Label12", "Static", "Console:", 120, 9600, 735, 255, 0},
      {"Label13", "Static", "(for all the other Commands)", 960, 9600, 2055, 255, 0},
      {"Text10", "Edit", "", 120, 9960, 11535, 285, 0},
      {"Command16", "Button", "OK", 11760, 9960, 495, 255, BS_PUSHBUTTON},
      // Below the client area.
      {"Command2", "Button", "Command2", 4920, 12720, 1695, 255, BS_PUSHBUTTON},
      {"Command4", "Button", "Command4", 6120, 12480, 735, 195, BS_PUSHBUTTON},
      {"Command3", "Button", "Command3", 5040, 12720, 855, 255, BS_PUSHBUTTON},
      {"Label2", "Static", "In Game Name:", -360, 12600, 0, 0, 0},
      {"Label5", "Static", "(exact)", -120, 12735, 0, 0, 0},
      {"Text3", "Edit", "Exact Name", 840, 12600, 1575, 285, 0},
      {"Label3", "Static", "Refresh rate:", 8640, 12480, 0, 0, 0},
      {"Label4", "Static", "m/s", 9000, 12600, 0, 0, 0},
      {"Text4", "Edit", "10", 9600, 12480, 375, 285, 0},
      {"Frame1", "Button", "Kills", 7440, 12480, 975, 425, BS_GROUPBOX},
      // Inside Frame1, at 120, 165 from its corner.
      {"Label1", "Static", "0", 7560, 12645, 0, 0, 0},
      {"Command1", "Button", "Options", 7560, 12840, 1575, 255, BS_PUSHBUTTON},
      {"Label7", "Static", kSaberDefault, 600, 13080, 3015, 255, 0},
      {"Label8", "Static", kKickDefault, 600, 13560, 3135, 255, 0},
  };
  return controls;
}

TEST_F(StartupTest, MainWindowHasItsCaptionFixedFrameSizeAndControls) {
  Process program;
  HWND window = startOrvanta(program, freshScratchFolder(WithGame::no));
  ASSERT_NE(window, nullptr);

  const LONG style = GetWindowLongA(window, GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);

  // 1440 units make an inch at the window's DPI: 15 a pixel at 96 DPI.
  const int dpi = static_cast<int>(GetDpiForWindow(window));
  const auto pixels = [dpi](int twips) { return MulDiv(twips, dpi, 1440); };
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, pixels(12270));
  EXPECT_EQ(client.bottom, pixels(10320));

  for (const ExpectedControl& expected : expectedControls()) {
    SCOPED_TRACE(expected.name);
    HWND control = GetDlgItem(window, idOfControlNamed(expected.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(classOf(control), expected.windowClass);
    if (control != controlOf(window, Field::AdminPassword)) {
      EXPECT_EQ(textOf(control), expected.text);
    }
    EXPECT_TRUE(IsWindowVisible(control));
    EXPECT_TRUE(IsWindowEnabled(control));
    EXPECT_EQ(GetWindowLongA(control, GWL_STYLE) & styleMask(expected.windowClass), expected.style);

    // Edges are scaled separately, so a pixel of rounding either way is fine.
    const RECT rect = rectIn(window, control);
    EXPECT_NEAR(rect.left, pixels(expected.left), 1);
    EXPECT_NEAR(rect.top, pixels(expected.top), 1);
    if (expected.width != 0) {
      EXPECT_NEAR(rect.right, pixels(expected.left + expected.width), 1);
      EXPECT_NEAR(rect.bottom, pixels(expected.top + expected.height), 1);
    }
  }

  const std::string password = textOf(controlOf(window, Field::AdminPassword));
  EXPECT_EQ(password.size(), 8u);
  EXPECT_EQ(password.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << password;
}

// The version a player sees in the file's properties is the project's, in both the numbers and the texts.
TEST(VersionResource, CarriesTheProjectsVersion) {
  // Reads the version out of the built file without starting it, so the test needs neither the
  // fixture nor cleared settings.
  const std::string exe = builtOrvantaExe();
  DWORD ignored = 0;
  // The size is 0 when the file carries no version data; the vector is then empty and the test
  // stops before reading from it.
  std::vector<char> info(GetFileVersionInfoSizeA(exe.c_str(), &ignored));
  ASSERT_FALSE(info.empty());
  ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
  // VerQueryValueA hands back pointers into info, here and for the texts below, so nothing is
  // freed and info must outlive them.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  const std::string numbers = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                              std::to_string(LOWORD(fixed->dwFileVersionLS));
  // The macro has to be a string literal for ".0" to join on to it, and of three numbers for the
  // four to match.
  EXPECT_EQ(numbers, ORVANTA_PROJECT_VERSION ".0");
  for (const char* name : {"FileVersion", "ProductVersion"}) {
    char* text = nullptr;
    // The block's name is its language and code page in hex, 0409 for US English and 04E4 for
    // 1252. A resource filed under another pair would not be found.
    const std::string key = std::string("\\StringFileInfo\\040904E4\\") + name;
    ASSERT_TRUE(VerQueryValueA(info.data(), key.c_str(), reinterpret_cast<void**>(&text), &length)) << name;
    EXPECT_STREQ(text, ORVANTA_PROJECT_VERSION ".0") << name;
  }
}

// A control on the way of the Tab key, by its role.
struct TabStop {
  TabStop(Button button) : id(controlIdOf(button)) {}
  TabStop(Field field) : id(controlIdOf(field)) {}
  const char* name() const { return findControl(mainWindowForm(), id)->name; }
  int id;
};

TEST_F(StartupTest, TabWalksTheFocusOrderThroughTheHiddenControlsAndSpacePressesOptions) {
  const std::vector<TabStop> order = {
      Button::Placeholder, Button::CopyNewestLine, Field::CurrentLine,  Button::CopyLogSpan,  Field::PlayerName,
      Field::RefreshMs,    Button::Options,        Field::ChatText,     Button::Say,          Button::Lol,
      Button::StopLaming,  Button::PleaseStop,     Button::KickWarning, Button::BanWarning,   Field::Gravity,
      Button::SetGravity,  Field::Speed,           Button::SetSpeed,    Field::AdminPassword, Button::Login,
      Button::Logout,      Field::PlayerToKick,    Button::Kick,        Field::ConsoleCommand, Button::RunCommand,
      Field::ConsoleLog,
  };
  Process program;
  HWND window = startOrvanta(program, freshScratchFolder(WithGame::no));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(waitUntil([&] { return focusOf(window) == controlOf(window, Field::ConsoleLog); })) << "focus at start";

  // One key at a time, as a user types: each Tab goes to the control that has the focus by then.
  const auto tabReaches = [&](int id) {
    pressKey(focusOf(window), VK_TAB);
    return waitUntil([&] { return focusOf(window) == GetDlgItem(window, id); });
  };
  for (const TabStop& stop : order) ASSERT_TRUE(tabReaches(stop.id)) << "Tab should reach " << stop.name();

  // Seven Tabs from the log box reach the hidden Options button, and Space presses it.
  for (size_t step = 0; step < 7; ++step) ASSERT_TRUE(tabReaches(order[step].id)) << order[step].name();
  pressKey(focusOf(window), VK_SPACE);
  EXPECT_NE(waitForWindow(program.id(), "Options"), nullptr);
}

TEST_F(StartupTest, EnterInTheFreeCommandBoxSaysTheChatTextAndKeepsTheCommand) {
  const ScratchFolder folder = freshScratchFolder(WithGame::no);
  const StandinConsole console = StandinConsole::start(folder);
  ASSERT_NE(console.window(), nullptr);
  Process program;
  HWND window = startOrvanta(program, folder);
  ASSERT_NE(window, nullptr);
  HWND chat = controlOf(window, Field::ChatText);
  HWND command = controlOf(window, Field::ConsoleCommand);
  setTextOf(chat, "hello there");
  setTextOf(command, "g_speed 400");
  clickAtCentre(command);
  ASSERT_TRUE(waitUntil([&] { return focusOf(window) == command; }));

  pressKey(command, VK_RETURN);
  EXPECT_TRUE(waitUntil([&] { return textOf(chat).empty(); })) << textOf(chat);
  EXPECT_EQ(textOf(command), "g_speed 400");
  EXPECT_EQ(console.commandsBeyond(0), std::vector<std::string>{"say hello there"});
}

// The two expected results are independent of each other. In the cases below the game is launched
// when there are arguments and a game to launch, whether or not another copy runs; the window
// shows when no other copy runs, whatever the arguments.
struct LaunchCase {
  const char* name;
  WithGame game;
  bool anotherCopyRuns;
  const char* arguments;
  bool launchesGame;
  bool showsWindow;
};

// Names the case in test listings instead of its bytes.
void PrintTo(const LaunchCase& c, std::ostream* out) { *out << c.name; }

// StartupTest is already a Test, so the parameter comes in through WithParamInterface; SetUp and
// TearDown are inherited and run around each case.
class LaunchTest : public StartupTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchTest, AtStart) {
  const LaunchCase& c = GetParam();
  const ScratchFolder folder = freshScratchFolder(c.game);
  Process first;
  if (c.anotherCopyRuns) {
    // Waiting for the first copy's window makes sure it is up before the second starts; otherwise
    // either might come first.
    ASSERT_NE(startOrvanta(first, folder), nullptr);
  }

  Process program = Process::start(folder.orvantaExe(), c.arguments, folder.path);
  ASSERT_TRUE(program.started());
  if (c.showsWindow) {
    HWND window = waitForWindow(program.id(), kMainWindowCaption);
    ASSERT_NE(window, nullptr);
    // The list must hold the main window alone, so a message box about a missing game fails the
    // case even though the window is there.
    EXPECT_EQ(visibleTopLevelWindows(program.id()), std::vector<HWND>{window}) << "a message beside the window";
  } else {
    // Looked at on every turn of the wait and remembered, since a window that came and went would
    // be gone by the time the program has ended.
    bool showedWindow = false;
    EXPECT_TRUE(waitUntil([&] {
      showedWindow = showedWindow || !visibleTopLevelWindows(program.id()).empty();
      return !program.running();
    })) << "the second copy should end by itself";
    EXPECT_FALSE(showedWindow);
  }

  // The launch comes before the window and before the end; a launched stub now waits to be released.
  ASSERT_EQ(!startedProgramsNamed("jk2mp.exe").empty(), c.launchesGame);
  // Without a launch no record is written, and waiting for one would only run out of time.
  if (!c.launchesGame) return;
  // Only now, after the look at the running programs: once released, the stub writes its record
  // and ends.
  releaseStub();
  const std::string recordFile = folder.file("jk2mp-launch.txt");
  std::optional<std::map<std::string, std::string>> written = waitForLaunchRecord(recordFile);
  ASSERT_TRUE(written.has_value());
  // A copy that can be changed, because operator[] adds a missing key. An entry absent from the
  // record thus reads as an empty text and fails its comparison.
  std::map<std::string, std::string> record = *written;
  // The game's path is quoted, as it holds a blank.
  EXPECT_EQ(record["command-line"], std::string("\"").append(folder.gameExe()).append("\" ").append(c.arguments));
  // The show-window value counts only when the flag checked next is set, so the two belong
  // together. The flags are recorded in hex, and other flags may be set beside it.
  EXPECT_EQ(record["show-window"], std::to_string(SW_SHOWMINIMIZED));
  EXPECT_NE(std::stoul(record["flags"], nullptr, 16) & STARTF_USESHOWWINDOW, 0u);
  EXPECT_EQ(record["working-directory"], folder.path);
}

// Quotes, a doubled blank and a trailing blank must reach the game exactly as given.
const char kGameArguments[] = "+set fs_game \"academy mod\"  +connect 10.0.0.7:28070 ";

// PrintToStringParamName makes each case's name, through PrintTo, a part of the test's name, so
// the names must differ from one another and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchTest,
    ::testing::Values(LaunchCase{"SecondCopyWithArgumentsLaunchesAndEnds", WithGame::yes, true, kGameArguments, true,
                                 false},
                      LaunchCase{"FirstCopyWithArgumentsLaunchesAndRuns", WithGame::yes, false, kGameArguments, true,
                                 true},
                      LaunchCase{"NoArgumentsLaunchNothing", WithGame::yes, false, "", false, true},
                      LaunchCase{"SecondCopyWithoutArgumentsEndsQuietly", WithGame::yes, true, "", false, false},
                      LaunchCase{"MissingGameIsPassedOverSilently", WithGame::no, false, kGameArguments, false,
                                 true}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace orvanta
