// The command panel of the real orvanta.exe, pressed as an operator presses it, with the stand-in game console
// recording every line that reaches it.

#include <gtest/gtest.h>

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
  int command;
  int box;  // the text box the button reads; 0 for none
  const char* boxText;
  const char* line;
  bool emptiesBox;
};

// In the tab order of the buttons. The boxes' texts keep their blanks, carets and non-numbers, since a click
// sends a box's text unchanged.
const std::vector<PanelCase>& panelCases() {
  static const std::vector<PanelCase> cases = {
      {"Say", 5, 5, "  gg all ", "say   gg all ", true},
      {"Lol", 6, 0, "", "say ^1-= ^5LOL ^1=-", false},
      {"StopLaming", 7, 0, "", "say ^1Stop ^4Laming!", false},
      {"PleaseStopThat", 8, 0, "", "say ^1Please ^5stop that!", false},
      {"KickWarning", 10, 0, "", "say ^1Stop it! Or feel the nose of my boots!", false},
      {"BanWarning", 9, 0, "", "say ^1Stop it! Or You'll get banned till You're dead!", false},
      {"Gravity", 11, 6, "800", "g_gravity 800", false},
      {"Speed", 12, 7, "fast", "g_speed fast", false},
      {"Login", 13, 8, "s3cr3t pw", "amlogin s3cr3t pw", false},
      {"Logout", 14, 0, "", "logout", false},
      {"Kick", 15, 9, "Rodian", "amkick Rodian", true},
      {"FreeCommand", 16, 10, "g_motd ^2hi", "g_motd ^2hi", true},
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

  HWND text(int number) const { return GetDlgItem(window_, textId(number)); }
  HWND command(int number) const { return GetDlgItem(window_, commandId(number)); }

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
    clickAtCentre(text(5));
    ASSERT_TRUE(waitUntil([&] { return focusOf(window_) == text(5); }));
    ASSERT_GE(tabUntilFocused(window_, button, 20), 1);
    pressKey(button, GetParam() == Press::TabAndSpace ? VK_SPACE : VK_RETURN);
  }
};

TEST_P(PanelPressTest, EachButtonSendsExactlyItsLineAndEmptiesOnlyItsOwnBox) {
  ASSERT_NO_FATAL_FAILURE(startWithConsole());
  for (const PanelCase& c : panelCases()) {
    if (c.box != 0) setTextOf(text(c.box), c.boxText);
  }

  std::vector<std::string> sent;
  for (const PanelCase& c : panelCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(press(command(c.command)));
    expectNextCommand(sent, c.line);
    if (c.emptiesBox) {
      EXPECT_TRUE(waitUntil([&] { return textOf(text(c.box)).empty(); })) << textOf(text(c.box));
    }
  }
  // A last click, queued behind the presses, shows that none of them sent a second line.
  clickAtCentre(command(14));
  expectNextCommand(sent, "logout");

  for (const PanelCase& c : panelCases()) {
    SCOPED_TRACE(c.name);
    if (c.box != 0 && !c.emptiesBox) {
      EXPECT_EQ(textOf(text(c.box)), c.boxText);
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
    if (c.box != 0) setTextOf(text(c.box), c.boxText);
    // The button's own click message returns once the click has been handled.
    clickButton(command(c.command));
    if (c.box != 0) {
      EXPECT_EQ(textOf(text(c.box)), c.emptiesBox ? "" : c.boxText);
    }
  }
}

TEST_F(PanelTest, EnterInEveryTextBoxSaysTheChatTextAndLeavesTheBoxAlone) {
  ASSERT_NO_FATAL_FAILURE(startWithConsole());
  // Boxes whose text nothing but the operator changes; Text1 and Text2 show the log as it grows.
  const std::vector<int> keptBoxes = {3, 4, 6, 7, 8, 9, 10};
  setTextOf(text(10), "g_speed 400");
  std::vector<std::string> kept;
  for (const int box : keptBoxes) kept.push_back(textOf(text(box)));

  // The whole tab order once, from Text1 back to it, pressing Enter in each text box on the way.
  std::vector<std::string> sent;
  ASSERT_TRUE(waitUntil([&] { return focusOf(window_) == text(1); }));
  do {
    HWND focus = focusOf(window_);
    const int id = GetDlgCtrlID(focus);
    if (classOf(focus) == "Edit") {
      const std::string chat = "from Text" + std::to_string(id - textId(0));
      SCOPED_TRACE(chat);
      setTextOf(text(5), chat);
      pressKey(focus, VK_RETURN);
      expectNextCommand(sent, "say " + chat);
      EXPECT_TRUE(waitUntil([&] { return textOf(text(5)).empty(); })) << textOf(text(5));
      EXPECT_EQ(focusOf(window_), focus);
    }
    pressKey(focus, VK_TAB);
    ASSERT_TRUE(waitUntil([&] { return focusOf(window_) != focus; })) << "Tab from control " << id;
  } while (focusOf(window_) != text(1));

  EXPECT_EQ(sent.size(), 10u) << "one line for each of the ten text boxes";
  for (size_t i = 0; i < keptBoxes.size(); ++i) {
    EXPECT_EQ(textOf(text(keptBoxes[i])), kept[i]) << "Text" << keptBoxes[i];
  }
}

TEST_F(PanelTest, CtrlEnterBreaksTheChatLineAndEnterSendsItWhole) {
  ASSERT_NO_FATAL_FAILURE(startWithConsole());
  HWND chat = text(5);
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
  setTextOf(text(8), password);

  std::vector<std::string> sent;
  std::string log;
  std::string current;
  // Every look at the two boxes, from the click on, must find the password hidden.
  bool shownInClear = false;
  const auto shows = [&](size_t echoes) {
    log = textOf(text(1));
    current = textOf(text(2));
    shownInClear = shownInClear || log.find(password) != std::string::npos ||
                   current.find(password) != std::string::npos;
    size_t found = 0;
    for (size_t at = log.find(maskedEcho); at != std::string::npos; at = log.find(maskedEcho, at + 1)) ++found;
    return found == echoes && current == maskedEcho;
  };

  // The password stays in its box, so a second log-in sends the same line.
  for (size_t logins = 1; logins <= 2; ++logins) {
    SCOPED_TRACE(logins);
    clickAtCentre(command(13));
    expectNextCommand(sent, "amlogin " + password);
    EXPECT_TRUE(waitUntil([&] { return shows(logins); })) << "Text1: " << log << "\nText2: " << current;
    EXPECT_FALSE(shownInClear) << "the password was shown in clear";
    EXPECT_EQ(textOf(text(8)), password);
  }
}

}  // namespace
}  // namespace orvanta
