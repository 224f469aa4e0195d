// The command panel of the real orvanta.exe, pressed as an operator presses it, with the stand-in game console
// recording every line that reaches it.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "harness/key_chord.h"
#include "harness/process.h"
#include "harness/program_under_test.h"
#include "harness/scratch_folder.h"
#include "harness/settings_registry.h"
#include "harness/standin_console.h"
#include "harness/window_driver.h"
#include "test_support/waiting.h"
#include "ui/main_window_form.h"

namespace orvanta {
namespace {

using namespace harness;
using namespace test_support;

struct PanelCase {
  const char* name;
  Button button;
  std::optional<Field> box;  // the text box the button reads
  const char* boxText;
  const char* line;
  bool emptiesBox;
};

// In the tab order of the buttons. The boxes' texts keep their blanks, carets and non-numbers, since a click
// sends a box's text unchanged.
const std::vector<PanelCase>& panelCases() {
  static const std::vector<PanelCase> cases = {
      {"Say", Button::Say, Field::ChatText, "  gg all ", "say   gg all ", true},
      {"Lol", Button::Lol, std::nullopt, "", "say ^1-= ^5LOL ^1=-", false},
      {"StopLaming", Button::StopLaming, std::nullopt, "", "say ^1Stop ^4Laming!", false},
      {"PleaseStopThat", Button::PleaseStop, std::nullopt, "", "say ^1Please ^5stop that!", false},
      {"KickWarning", Button::KickWarning, std::nullopt, "", "say ^1Stop it! Or feel the nose of my boots!", false},
      {"BanWarning", Button::BanWarning, std::nullopt, "", "say ^1Stop it! Or You'll get banned till You're dead!",
       false},
      {"Gravity", Button::SetGravity, Field::Gravity, "800", "g_gravity 800", false},
      {"Speed", Button::SetSpeed, Field::Speed, "fast", "g_speed fast", false},
      {"Login", Button::Login, Field::AdminPassword, "s3cr3t pw", "amlogin s3cr3t pw", false},
      {"Logout", Button::Logout, std::nullopt, "", "logout", false},
      {"Kick", Button::Kick, Field::PlayerToKick, "Rodian", "amkick Rodian", true},
      {"FreeCommand", Button::RunCommand, Field::ConsoleCommand, "g_motd ^2hi", "g_motd ^2hi", true},
  };
  return cases;
}

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    endStartedPrograms();
    clearSettings();
  }

  // The stand-in first, so the program's first tick already finds it.
  void startWithConsole() {
    const ScratchFolder folder = freshScratchFolder(WithGame::no);
    console_ = StandinConsole::start(folder);
    ASSERT_NE(console_.window(), nullptr);
    window_ = startOrvanta(program_, folder);
    ASSERT_NE(window_, nullptr);
  }

  void startWithoutConsole() {
    window_ = startOrvanta(program_, freshScratchFolder(WithGame::no));
    ASSERT_NE(window_, nullptr);
  }

  HWND control(Field field) const { return controlOf(window_, field); }
  HWND control(Button button) const { return controlOf(window_, button); }

  // Expects exactly one more command at the console, `line`, after those in `sent`.
  void expectNextCommand(std::vector<std::string>& sent, const std::string& line) const {
    const std::vector<std::string> received = console_.commandsBeyond(sent.size());
    sent.push_back(line);
    EXPECT_EQ(received, sent);
  }

  StandinConsole console_;
  Process program_;
  HWND window_ = nullptr;
};

// The main window's name for the control, as its form gives it.
const char* nameOf(HWND control) {
  const ControlSpec* row = findControl(mainWindowForm(), GetDlgCtrlID(control));
  return row ? row->name : "(no control of the main window)";
}

enum class Press { MouseClick, TabAndSpace, TabAndEnter };

void PrintTo(Press press, std::ostream* out) {
  *out << (press == Press::MouseClick ? "MouseClick" : press == Press::TabAndSpace ? "TabAndSpace" : "TabAndEnter");
}

class PanelPressTest : public PanelTest, public ::testing::WithParamInterface<Press> {
 protected:
  void press(HWND button) const {
    if (GetParam() == Press::MouseClick) {
      clickAtCentre(button);
      return;
    }
    // From the chat box, the first of the panel's controls in the tab order, along to the button.
    clickAtCentre(control(Field::ChatText));
    ASSERT_TRUE(waitUntil([&] { return focusOf(window_) == control(Field::ChatText); }));
    ASSERT_GE(tabUntilFocused(window_, button, 20), 1);
    pressKey(button, GetParam() == Press::TabAndSpace ? VK_SPACE : VK_RETURN);
  }
};

TEST_P(PanelPressTest, EachButtonSendsExactlyItsLineAndEmptiesOnlyItsOwnBox) {
  ASSERT_NO_FATAL_FAILURE(startWithConsole());
  for (const PanelCase& c : panelCases()) {
    if (c.box) setTextOf(control(*c.box), c.boxText);
  }

  std::vector<std::string> sent;
  for (const PanelCase& c : panelCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(press(control(c.button)));
    expectNextCommand(sent, c.line);
    if (c.emptiesBox) {
      EXPECT_TRUE(waitUntil([&] { return textOf(control(*c.box)).empty(); })) << textOf(control(*c.box));
    }
  }
  // A last click, queued behind the presses, shows that none of them sent a second line.
  clickAtCentre(control(Button::Logout));
  expectNextCommand(sent, "logout");

  for (const PanelCase& c : panelCases()) {
    SCOPED_TRACE(c.name);
    if (c.box && !c.emptiesBox) {
      EXPECT_EQ(textOf(control(*c.box)), c.boxText);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, PanelPressTest,
                         ::testing::Values(Press::MouseClick, Press::TabAndSpace, Press::TabAndEnter),
                         ::testing::PrintToStringParamName());

TEST_F(PanelTest, WithoutConsoleSayKickAndTheFreeCommandStillEmptyTheirBoxes) {
  ASSERT_NO_FATAL_FAILURE(startWithoutConsole());
  for (const PanelCase& c : panelCases()) {
    SCOPED_TRACE(c.name);
    if (c.box) setTextOf(control(*c.box), c.boxText);
    // The button's own click message returns once the click has been handled.
    clickButton(control(c.button));
    if (c.box) {
      EXPECT_EQ(textOf(control(*c.box)), c.emptiesBox ? "" : c.boxText);
    }
  }
}

TEST_F(PanelTest, EnterInEveryTextBoxSaysTheChatTextAndLeavesTheBoxAlone) {
  ASSERT_NO_FATAL_FAILURE(startWithConsole());
  // Boxes whose text nothing but the operator changes; the log box and the current line show the log as it grows.
  const std::vector<Field> keptBoxes = {Field::PlayerName, Field::RefreshMs,    Field::Gravity,       Field::Speed,
                                        Field::AdminPassword, Field::PlayerToKick, Field::ConsoleCommand};
  setTextOf(control(Field::ConsoleCommand), "g_speed 400");
  std::vector<std::string> kept;
  for (const Field box : keptBoxes) kept.push_back(textOf(control(box)));

  // The whole tab order once, from the log box back to it, pressing Enter in each text box on the way.
  std::vector<std::string> sent;
  ASSERT_TRUE(waitUntil([&] { return focusOf(window_) == control(Field::ConsoleLog); }));
  do {
    HWND focus = focusOf(window_);
    const int id = GetDlgCtrlID(focus);
    if (classOf(focus) == "Edit") {
      const std::string chat = std::string("from ") + nameOf(focus);
      SCOPED_TRACE(chat);
      setTextOf(control(Field::ChatText), chat);
      pressKey(focus, VK_RETURN);
      expectNextCommand(sent, "say " + chat);
      EXPECT_TRUE(waitUntil([&] { return textOf(control(Field::ChatText)).empty(); }))
          << textOf(control(Field::ChatText));
      EXPECT_EQ(focusOf(window_), focus);
    }
    pressKey(focus, VK_TAB);
    ASSERT_TRUE(waitUntil([&] { return focusOf(window_) != focus; })) << "Tab from control " << id;
  } while (focusOf(window_) != control(Field::ConsoleLog));

  EXPECT_EQ(sent.size(), 10u) << "one line for each of the ten text boxes";
  for (size_t i = 0; i < keptBoxes.size(); ++i) {
    EXPECT_EQ(textOf(control(keptBoxes[i])), kept[i]) << nameOf(control(keptBoxes[i]));
  }
}

TEST_F(PanelTest, CtrlEnterBreaksTheChatLineAndEnterSendsItWhole) {
  ASSERT_NO_FATAL_FAILURE(startWithConsole());
  HWND chat = control(Field::ChatText);
  clickAtCentre(chat);
  ASSERT_TRUE(waitUntil([&] { return focusOf(window_) == chat; }));

  typeText(chat, "first");
  ASSERT_TRUE(waitUntil([&] { return textOf(chat) == "first"; }));
  EXPECT_TRUE(pressKeyWithControl(chat, VK_RETURN, [&] { return textOf(chat) == "first\r\n"; }))
      << "Ctrl+Enter should type a line break; the box holds \"" << textOf(chat) << "\"";
  typeText(chat, "second");
  EXPECT_TRUE(waitUntil([&] { return textOf(chat) == "first\r\nsecond"; })) << textOf(chat);

  pressKey(chat, VK_RETURN);
  const std::vector<std::string> received = console_.commandsBeyond(0);
  EXPECT_EQ(received, std::vector<std::string>{"say first\r\nsecond"});
  EXPECT_TRUE(waitUntil([&] { return textOf(chat).empty(); })) << textOf(chat);
}

TEST_F(PanelTest, LoginEchoIsShownWithThePasswordMasked) {
  ASSERT_NO_FATAL_FAILURE(startWithConsole());
  const std::string password = "s3cr3t-Pw";
  const std::string maskedEcho = "]amlogin " + std::string(password.size(), '*');
  setTextOf(control(Field::AdminPassword), password);

  std::vector<std::string> sent;
  std::string log;
  std::string current;
  // Every look at the two boxes, from the click on, must find the password hidden.
  bool shownInClear = false;
  const auto shows = [&](size_t echoes) {
    log = textOf(control(Field::ConsoleLog));
    current = textOf(control(Field::CurrentLine));
    shownInClear = shownInClear || log.find(password) != std::string::npos ||
                   current.find(password) != std::string::npos;
    size_t found = 0;
    for (size_t at = log.find(maskedEcho); at != std::string::npos; at = log.find(maskedEcho, at + 1)) ++found;
    return found == echoes && current == maskedEcho;
  };

  // The password stays in its box, so a second log-in sends the same line.
  for (size_t logins = 1; logins <= 2; ++logins) {
    SCOPED_TRACE(logins);
    clickAtCentre(control(Button::Login));
    expectNextCommand(sent, "amlogin " + password);
    EXPECT_TRUE(waitUntil([&] { return shows(logins); })) << "log box: " << log << "\ncurrent line: " << current;
    EXPECT_FALSE(shownInClear) << "the password was shown in clear";
    EXPECT_EQ(textOf(control(Field::AdminPassword)), password);
  }
}

}  // namespace
}  // namespace orvanta
