// The Options dialog of the real orvanta.exe, opened and edited from the keyboard as an operator does, with
// the stand-in game console beside it for the replies that use the templates; and the main window's close,
// which ends the program and takes an open dialog with it.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "harness/printed_log.h"
#include "harness/process.h"
#include "harness/program_under_test.h"
#include "harness/scratch_folder.h"
#include "harness/settings_registry.h"
#include "harness/standin_console.h"
#include "harness/window_driver.h"
#include "test_support/waiting.h"
#include "test_support/window_text.h"
#include "ui/main_window_form.h"
#include "ui/options_window_form.h"

namespace orvanta {
namespace {

using namespace harness;
using namespace test_support;

const std::string kStoredSaber = "Got %n, number %s";
const std::string kStoredKick = "Booted %n at %t";

// A template as the dialog's box, the main window's label and the settings store hold it.
struct Template {
  const char* name;
  OptionsBox box;
  Field label;
  const char* key;
};
const Template kSaber{"saber", OptionsBox::SaberTemplate, Field::SaberTemplate, "sabermsg"};
const Template kKick{"kick", OptionsBox::KickTemplate, Field::KickTemplate, "kickmsg"};

HWND boxIn(HWND dialog, OptionsBox box) { return GetDlgItem(dialog, controlIdOf(box)); }

std::optional<std::string> storedTemplate(const Template& t) {
  const std::optional<StoredValue> value = storedSetting("messages", t.key);
  if (!value || value->type != REG_SZ) return std::nullopt;
  return value->data;
}

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    endStartedPrograms();
    clearSettings();
    storeSetting("messages", kSaber.key, kStoredSaber);
    storeSetting("messages", kKick.key, kStoredKick);
    const ScratchFolder folder = freshScratchFolder(WithGame::no);
    console_ = StandinConsole::start(folder);
    ASSERT_NE(console_.window(), nullptr);
    window_ = startOrvanta(program_, folder);
    ASSERT_NE(window_, nullptr);
  }

  // Every Options window of the program, shown or not.
  std::vector<HWND> optionsWindows() const {
    std::vector<HWND> found;
    for (HWND w = FindWindowExA(nullptr, nullptr, kOptionsWindowClass, nullptr); w != nullptr;
         w = FindWindowExA(nullptr, w, kOptionsWindowClass, nullptr)) {
      DWORD owner = 0;
      GetWindowThreadProcessId(w, &owner);
      if (owner == program_.id()) found.push_back(w);
    }
    return found;
  }

  // The operator's way to the hidden Options button: into the log box, seven Tabs, Space. Returns the shown
  // dialog once the focus is in it; nullptr when that doesn't happen.
  HWND openOptions() const {
    HWND options = controlOf(window_, Button::Options);
    const int tabs = tabFromLogBoxUntilFocused(window_, options, 7);
    if (tabs != 7) {
      ADD_FAILURE() << "the Options button should be seven Tabs from the log box, not " << tabs;
      return nullptr;
    }
    pressKey(options, VK_SPACE);
    HWND dialog = nullptr;
    waitUntil([&] {
      const std::vector<HWND> open = optionsWindows();
      dialog = open.size() == 1 && IsWindowVisible(open.front()) && IsChild(open.front(), focusOf(window_))
                   ? open.front()
                   : nullptr;
      return dialog != nullptr;
    });
    if (!dialog) ADD_FAILURE() << "no Options dialog with the focus in it; windows: " << optionsWindows().size();
    return dialog;
  }

  void expectShows(HWND dialog, const std::string& saber, const std::string& kick) const {
    EXPECT_EQ(textOf(boxIn(dialog, kSaber.box)), saber);
    EXPECT_EQ(textOf(boxIn(dialog, kKick.box)), kick);
  }

  // Waits until the store holds text; the main window's label and the dialog's box must hold it by then too.
  ::testing::AssertionResult holdsEverywhere(HWND dialog, const Template& t, const std::string& text) const {
    if (!waitUntil([&] { return storedTemplate(t) == text; })) {
      return ::testing::AssertionFailure() << "the " << t.name << " template is stored as \""
                                           << storedTemplate(t).value_or("(missing)") << "\", not \"" << text
                                           << "\"";
    }
    const std::string label = textOf(controlOf(window_, t.label));
    const std::string box = textOf(boxIn(dialog, t.box));
    if (label != text || box != text) {
      return ::testing::AssertionFailure() << "the " << t.name << " template is \"" << text << "\" in the store, \""
                                           << label << "\" in the label and \"" << box << "\" in the box";
    }
    return ::testing::AssertionSuccess();
  }

  StandinConsole console_;
  Process program_;
  HWND window_ = nullptr;
};

TEST_F(OptionsTest, OpensFromTheKeyboardWithTheStoredTemplatesAndNeverTwice) {
  HWND dialog = openOptions();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(windowText(dialog), "Options");
  EXPECT_EQ(classOf(dialog), kOptionsWindowClass);
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), nullptr);
  EXPECT_EQ(focusOf(dialog), boxIn(dialog, kSaber.box));
  expectShows(dialog, kStoredSaber, kStoredKick);

  // The main window's keyboard still works with the dialog open; the second press shows the same dialog.
  HWND again = openOptions();
  EXPECT_EQ(again, dialog);
  EXPECT_EQ(optionsWindows(), std::vector<HWND>{dialog});
  expectShows(dialog, kStoredSaber, kStoredKick);
}

struct Keystroke {
  const char* what;
  UINT key;        // a key pressed, or 0 for a character typed
  char character;  // the character typed when key is 0
  const Template* edits;
  std::string expected;
};

TEST_F(OptionsTest, EveryKeystrokeIsStoredAtOnce) {
  const std::vector<Keystroke> keystrokes = {
      {"End", VK_END, 0, &kSaber, kStoredSaber},
      {"!", 0, '!', &kSaber, kStoredSaber + "!"},
      {"blank", 0, ' ', &kSaber, kStoredSaber + "! "},
      {"%", 0, '%', &kSaber, kStoredSaber + "! %"},
      {"i", 0, 'i', &kSaber, kStoredSaber + "! %i"},
      {"Backspace", VK_BACK, 0, &kSaber, kStoredSaber + "! %"},
      // Tab moves on to the kick box with its whole text selected; Delete then clears it.
      {"Tab", VK_TAB, 0, &kKick, kStoredKick},
      {"Delete", VK_DELETE, 0, &kKick, ""},
      {"B", 0, 'B', &kKick, "B"},
      {"y", 0, 'y', &kKick, "By"},
      {"e", 0, 'e', &kKick, "Bye"},
  };
  HWND dialog = openOptions();
  ASSERT_NE(dialog, nullptr);
  std::string saber = kStoredSaber;
  std::string kick = kStoredKick;
  for (const Keystroke& k : keystrokes) {
    SCOPED_TRACE(k.what);
    HWND focus = focusOf(window_);
    ASSERT_EQ(GetParent(focus), dialog);
    if (k.key != 0) {
      pressKey(focus, k.key);
    } else {
      typeText(focus, std::string(1, k.character));
    }
    (k.edits == &kSaber ? saber : kick) = k.expected;
    ASSERT_TRUE(holdsEverywhere(dialog, *k.edits, k.expected));
    if (k.key == VK_TAB) {
      ASSERT_TRUE(waitUntil([&] { return focusOf(window_) == boxIn(dialog, kKick.box); }));
    }
    // The other template is left as it stands.
    const Template& other = k.edits == &kSaber ? kKick : kSaber;
    EXPECT_EQ(storedTemplate(other), k.edits == &kSaber ? kick : saber);
  }
}

enum class Closing { CloseMessage, CloseBox };

void PrintTo(Closing closing, std::ostream* out) {
  *out << (closing == Closing::CloseMessage ? "CloseMessage" : "CloseBox");
}

class OptionsClosingTest : public OptionsTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(OptionsClosingTest, ReopensWithTheLastEdits) {
  HWND dialog = openOptions();
  ASSERT_NE(dialog, nullptr);
  pressKey(focusOf(window_), VK_END);
  typeText(focusOf(window_), "+");
  ASSERT_TRUE(holdsEverywhere(dialog, kSaber, kStoredSaber + "+"));
  pressKey(focusOf(window_), VK_TAB);
  ASSERT_TRUE(waitUntil([&] { return focusOf(window_) == boxIn(dialog, kKick.box); }));
  typeText(focusOf(window_), "k");
  ASSERT_TRUE(holdsEverywhere(dialog, kKick, "k"));

  // The close box of the title bar asks the window to close through its system menu command.
  if (GetParam() == Closing::CloseMessage) {
    PostMessageA(dialog, WM_CLOSE, 0, 0);
  } else {
    PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  ASSERT_TRUE(waitUntil([&] { return optionsWindows().empty(); })) << "the dialog should be gone";
  EXPECT_TRUE(program_.running());
  EXPECT_TRUE(IsWindowVisible(window_));

  HWND reopened = openOptions();
  ASSERT_NE(reopened, nullptr);
  expectShows(reopened, kStoredSaber + "+", "k");
  EXPECT_EQ(focusOf(reopened), boxIn(reopened, kSaber.box));
  EXPECT_EQ(storedTemplate(kSaber), kStoredSaber + "+");
  EXPECT_EQ(storedTemplate(kKick), "k");
}

INSTANTIATE_TEST_SUITE_P(Closings, OptionsClosingTest, ::testing::Values(Closing::CloseMessage, Closing::CloseBox),
                         ::testing::PrintToStringParamName());

class MainWindowClosingTest : public OptionsTest,
                              public ::testing::WithParamInterface<std::tuple<Closing, bool>> {};

TEST_P(MainWindowClosingTest, EndsTheProgramAndLeavesTheGameRunning) {
  const auto [closing, withOptionsOpen] = GetParam();
  HWND dialog = nullptr;
  if (withOptionsOpen) {
    dialog = openOptions();
    ASSERT_NE(dialog, nullptr);
  }
  if (closing == Closing::CloseMessage) {
    PostMessageA(window_, WM_CLOSE, 0, 0);
  } else {
    PostMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  const std::optional<DWORD> exitCode = program_.waitForExit(kPatientMs);
  ASSERT_TRUE(exitCode.has_value()) << "the program still runs";
  // A crash would end it with the code of its exception instead.
  EXPECT_EQ(*exitCode, 0u);
  EXPECT_TRUE(startedProgramsNamed("orvanta.exe").empty());
  EXPECT_FALSE(IsWindow(window_));
  if (dialog) {
    EXPECT_FALSE(IsWindow(dialog));
  }
  EXPECT_TRUE(console_.process().running());
}

INSTANTIATE_TEST_SUITE_P(Closings, MainWindowClosingTest,
                         ::testing::Combine(::testing::Values(Closing::CloseMessage, Closing::CloseBox),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Closing, bool>>& info) {
                           std::ostringstream name;
                           PrintTo(std::get<0>(info.param), &name);
                           name << (std::get<1>(info.param) ? "WithOptionsOpen" : "Alone");
                           return name.str();
                         });

TEST_F(OptionsTest, KickReplyWhileOpenUsesTheTextTheDialogHolds) {
  HWND dialog = openOptions();
  ASSERT_NE(dialog, nullptr);
  pressKey(focusOf(window_), VK_TAB);
  HWND kickBox = boxIn(dialog, kKick.box);
  ASSERT_TRUE(waitUntil([&] { return focusOf(window_) == kickBox; }));
  typeText(kickBox, "Out you go, %n!");
  ASSERT_TRUE(holdsEverywhere(dialog, kKick, "Out you go, %n!"));

  const std::string kick = "Rodian received a kick from Exact Name";
  std::vector<std::string> expected;
  const auto kickIsAnswered = [&](const std::string& reply) {
    const std::string before = console_.log();
    console_.print(kick);
    expected.push_back(reply);
    EXPECT_EQ(console_.commandsBeyond(expected.size() - 1), expected);
    // The program leaves the log as the game printed it: the kick, then the reply's echo and, a moment later,
    // its chat line.
    EXPECT_TRUE(waitUntil([&] { return console_.log() == before + shownText(kick) + answerLines(console_, reply); }))
        << console_.log();
  };
  kickIsAnswered("say Out you go, Rodian!");
  // One more keystroke, and the next reply already uses it.
  typeText(kickBox, "?");
  ASSERT_TRUE(holdsEverywhere(dialog, kKick, "Out you go, %n!?"));
  kickIsAnswered("say Out you go, Rodian!?");
  EXPECT_EQ(optionsWindows(), std::vector<HWND>{dialog});
}

}  // namespace
}  // namespace orvanta
