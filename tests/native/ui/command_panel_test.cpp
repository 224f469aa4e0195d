/*
 * Clicks the main window's buttons and checks what the simulated console ran, what the boxes hold
 * afterwards and which actions stayed in the program. Panel joins both ends: a click calls back
 * into Panel's own overrides, and a line button's text is built from the fake window's boxes and
 * passes through the outbox to the console's transcript. Time moves only in wait(), so a line the
 * outbox holds back shows up only after that call. One table of buttons serves two tests, which
 * check the mapping and the effects separately.
 */
#include "ui/command_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/console_side.h"
#include "support/fake_clock.h"
#include "support/fakes.h"
#include "support/simulated_console.h"
#include "support/step_failures.h"
#include "ui/button_clicks.h"
#include "ui/main_window_form.h"

namespace orvanta {
namespace {

using testing::FakeWindow;
using testing::SimulatedConsole;

// The main window's boxes as the window is created: the initial words are ordinary text.
const std::map<Field, std::string> kInitialBoxes = {
    {Field::ChatText, ""},         {Field::Gravity, "Gravity"},        {Field::Speed, "Speed"},
    {Field::AdminPassword, "hunter22"}, {Field::PlayerToKick, "Player to kick"}, {Field::ConsoleCommand, ""},
};

// The panel in front of a game console (or of none), with the boxes as created. It carries out a click's
// actions as the program does, and notes those that reach no console.
struct Panel : ButtonActions {
  // The boxes are a fresh copy of the constant, so a box emptied by one click doesn't carry over
  // into the next Panel.
  explicit Panel(SimulatedConsole::Layout layout = SimulatedConsole::Layout::Full) : game(layout) {
    window.texts = kInitialBoxes;
  }
  // The answer comes back as a call to one of the overrides below, or to none for a button that
  // does nothing, so tests judge a click by its traces.
  void click(Button button) { buttonClicked(button, *this); }
  void showOptions() override { ++optionsShown; }
  // Only the chosen function is noted and it isn't run: these tests ask which copy a button
  // selects, not what that copy yields.
  void copyFromLog(DeveloperCopy (*copy)(std::string_view log)) override { copies.push_back(copy); }
  void typePanelLine(const ButtonAction& button) override {
    typeButtonLine(button, window, side.outbox, clock.now);
  }
  // Time passes, and the watcher's tick types what waited.
  void wait(std::uint64_t milliseconds) {
    // The clock has to move first: typeDue is given the new time, and with the old one a line
    // falling due within this wait would stay queued.
    clock.now += milliseconds;
    side.outbox.typeDue(clock.now);
  }

  // Members are built in this order and side takes the three before it, so it must stay below
  // them.
  SimulatedConsole game;
  testing::FakeClock clock;
  // No step is announced as failing here, so a step the program steps over fails the test even
  // where no assertion looks at it.
  testing::StepFailures stepFailures;
  testing::ConsoleSide side{game, clock, stepFailures};
  FakeWindow window;
  int optionsShown = 0;
  std::vector<DeveloperCopy (*)(std::string_view)> copies;
};

// One row of the button table. An empty line means two things: nothing is typed for most kinds,
// but for a TypeLine row an empty command is expected.
struct Click {
  Button button;
  ButtonKind kind;
  std::string line;  // typed by a line button, with the boxes as created
  std::optional<Field> emptied;
};

// Every button of the main window.
const Click kEveryButton[] = {
    {Button::Options, ButtonKind::OpenOptions, "", std::nullopt},
    {Button::Placeholder, ButtonKind::Nothing, "", std::nullopt},
    {Button::CopyLogSpan, ButtonKind::CopySpan, "", std::nullopt},
    {Button::CopyNewestLine, ButtonKind::CopyNewestLine, "", std::nullopt},
    {Button::Say, ButtonKind::TypeLine, "say ", Field::ChatText},
    {Button::Lol, ButtonKind::TypeLine, "say ^1-= ^5LOL ^1=-", std::nullopt},
    {Button::StopLaming, ButtonKind::TypeLine, "say ^1Stop ^4Laming!", std::nullopt},
    {Button::PleaseStop, ButtonKind::TypeLine, "say ^1Please ^5stop that!", std::nullopt},
    {Button::BanWarning, ButtonKind::TypeLine, "say ^1Stop it! Or You'll get banned till You're dead!", std::nullopt},
    {Button::KickWarning, ButtonKind::TypeLine, "say ^1Stop it! Or feel the nose of my boots!", std::nullopt},
    {Button::SetGravity, ButtonKind::TypeLine, "g_gravity Gravity", std::nullopt},
    {Button::SetSpeed, ButtonKind::TypeLine, "g_speed Speed", std::nullopt},
    {Button::Login, ButtonKind::TypeLine, "amlogin hunter22", std::nullopt},
    {Button::Logout, ButtonKind::TypeLine, "logout", std::nullopt},
    {Button::Kick, ButtonKind::TypeLine, "amkick Player to kick", Field::PlayerToKick},
    {Button::RunCommand, ButtonKind::TypeLine, "", Field::ConsoleCommand},
};

// Line buttons are clicked with and without a game. Without one the transcript stays empty, yet
// the box is emptied all the same, so the typed text is not kept for another try.
TEST(MainWindowButtons, EachButtonDoesItsOneThingAndALineButtonEmptiesOnlyItsBox) {
  for (auto layout : {SimulatedConsole::Layout::Full, SimulatedConsole::Layout::Absent}) {
    const bool gameRuns = layout == SimulatedConsole::Layout::Full;
    for (const auto& click : kEveryButton) {
      ASSERT_NE(controlIdOf(click.button), 0) << static_cast<int>(click.button);
      EXPECT_EQ(buttonActionOf(click.button).kind, click.kind) << static_cast<int>(click.button);
      // The other kinds have only their mapping checked here; their effects are checked through
      // the actions in a later test.
      if (click.kind != ButtonKind::TypeLine) continue;
      Panel panel(layout);

      panel.click(click.button);

      const std::string name = click.line + (gameRuns ? "" : " (no game)");
      // RunCommand with its empty box must still give one entry, the empty string, which differs
      // from the empty transcript expected without a game.
      EXPECT_EQ(panel.game.transcript, gameRuns ? std::vector<std::string>{click.line} : std::vector<std::string>{})
          << name;
      // A row with no box to empty holds nullopt, which equals no field, so each box must then
      // keep its initial words.
      for (const auto& [field, initial] : kInitialBoxes) {
        EXPECT_EQ(panel.window.text(field), click.emptied == field ? "" : initial) << name;
      }
    }
  }
}

// Spaces, line breaks, quotes and semicolons reach the console as they stand, as one command. An
// empty box still gives the button's prefix, such as "g_gravity " with its trailing space.
TEST(MainWindowButtons, BoxTextGoesIntoTheLineUnchanged) {
  const struct {
    Button button;
    Field box;
    std::string text;
    std::string line;
  } cases[] = {
      {Button::Say, Field::ChatText, "  hi there ", "say   hi there "},
      {Button::Say, Field::ChatText, "one\r\ntwo", "say one\r\ntwo"},
      {Button::SetGravity, Field::Gravity, "", "g_gravity "},
      {Button::SetGravity, Field::Gravity, " 800 ", "g_gravity  800 "},
      {Button::SetSpeed, Field::Speed, "", "g_speed "},
      {Button::SetSpeed, Field::Speed, "fast\"; quit", "g_speed fast\"; quit"},
      {Button::Login, Field::AdminPassword, "", "amlogin "},
      {Button::Kick, Field::PlayerToKick, "", "amkick "},
      {Button::Kick, Field::PlayerToKick, " ^1Bob ", "amkick  ^1Bob "},
      {Button::RunCommand, Field::ConsoleCommand, " map ffa_bespin ", " map ffa_bespin "},
      {Button::RunCommand, Field::ConsoleCommand, std::string(40'000, 'x'), std::string(40'000, 'x')},
  };
  // A new panel for each case, since a second command on the same one would wait for its turn and
  // be missing from the transcript.
  for (const auto& c : cases) {
    Panel panel;
    panel.window.texts[c.box] = c.text;

    panel.click(c.button);
    EXPECT_EQ(panel.game.transcript, std::vector<std::string>{c.line}) << ::testing::PrintToString(c.text);
  }
}

// Login's row empties no box, so the second click finds the same password there.
TEST(MainWindowButtons, LoginKeepsThePasswordForTheNextClick) {
  Panel panel;
  panel.window.texts[Field::AdminPassword] = "secret";
  panel.click(Button::Login);
  panel.click(Button::Login);
  panel.wait(1150);  // the second, as every command, waits for the server's second
  EXPECT_EQ(panel.game.transcript, (std::vector<std::string>{"amlogin secret", "amlogin secret"}));
}

// A click carries out, through the shell's actions, what its button's row says, and nothing else.
TEST(MainWindowButtons, EveryButtonDoesWhatItsRowSaysThroughTheActions) {
  for (const auto& click : kEveryButton) {
    // The way from button to control ID to form row must hold, or the name used for the trace
    // below would be read through a null pointer.
    const ControlSpec* control = findControl(mainWindowForm(), controlIdOf(click.button));
    ASSERT_NE(control, nullptr) << static_cast<int>(click.button);
    SCOPED_TRACE(control->name);
    Panel panel;

    panel.click(click.button);

    EXPECT_EQ(panel.optionsShown, click.kind == ButtonKind::OpenOptions ? 1 : 0);
    std::vector<DeveloperCopy (*)(std::string_view)> copies;
    if (click.kind == ButtonKind::CopyNewestLine) copies.push_back(copyNewestLine);
    if (click.kind == ButtonKind::CopySpan) copies.push_back(copySpanAfterLineCount);
    // Function pointers are compared, so swapping the two copy buttons fails here.
    EXPECT_EQ(panel.copies, copies);
    const std::vector<std::string> typed =
        click.kind == ButtonKind::TypeLine ? std::vector<std::string>{click.line} : std::vector<std::string>{};
    EXPECT_EQ(panel.game.transcript, typed);
  }
  // The table above holds every button of the form.
  std::size_t buttons = 0;
  // Each comparison adds 0 or 1. A button added to the form without a row in the table makes the
  // counts differ.
  for (const ControlSpec& control : mainWindowForm().controls) buttons += control.kind == ControlKind::Button;
  EXPECT_EQ(buttons, std::size(kEveryButton));
}

// The rest of the main window's controls are no buttons: a click on them does nothing.
TEST(MainWindowButtons, OtherControlsAreNoButtons) {
  // Ends as the highest ID in the form, so one more is an ID that no control has.
  int lastId = 0;
  for (const ControlSpec& control : mainWindowForm().controls) {
    EXPECT_EQ(buttonOfControl(control.id).has_value(), control.kind == ControlKind::Button) << control.name;
    lastId = std::max(lastId, control.id);
  }
  for (int id : {lastId + 1, 0}) EXPECT_EQ(buttonOfControl(id), std::nullopt) << id;
}

}  // namespace
}  // namespace orvanta
