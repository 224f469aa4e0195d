#include "ui/command_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/console_side.h"
#include "support/fake_clock.h"
#include "support/fakes.h"
#include "support/simulated_console.h"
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

// The panel in front of a game console (or of none), with the boxes as created.
struct Panel {
  explicit Panel(SimulatedConsole::Layout layout = SimulatedConsole::Layout::Full) : game(layout) {
    window.texts = kInitialBoxes;
  }
  // A click on a button that types a line.
  void click(int controlId) { typeButtonLine(*buttonActionOf(controlId), window, side.outbox, clock.now); }
  // Time passes, and the watcher's tick types what waited.
  void wait(std::uint64_t milliseconds) {
    clock.now += milliseconds;
    side.outbox.typeDue(clock.now);
  }

  SimulatedConsole game;
  testing::FakeClock clock;
  testing::ConsoleSide side{game, clock};
  FakeWindow window;
};

struct Click {
  int button;
  ButtonKind kind;
  std::string line;  // typed by a line button, with the boxes as created
  std::optional<Field> emptied;
};

// Every button of the main window.
const Click kEveryButton[] = {
    {commandId(1), ButtonKind::OpenOptions, "", std::nullopt},
    {commandId(2), ButtonKind::Nothing, "", std::nullopt},
    {commandId(3), ButtonKind::CopySpan, "", std::nullopt},
    {commandId(4), ButtonKind::CopyNewestLine, "", std::nullopt},
    {commandId(5), ButtonKind::TypeLine, "say ", Field::ChatText},
    {commandId(6), ButtonKind::TypeLine, "say ^1-= ^5LOL ^1=-", std::nullopt},
    {commandId(7), ButtonKind::TypeLine, "say ^1Stop ^4Laming!", std::nullopt},
    {commandId(8), ButtonKind::TypeLine, "say ^1Please ^5stop that!", std::nullopt},
    {commandId(9), ButtonKind::TypeLine, "say ^1Stop it! Or You'll get banned till You're dead!", std::nullopt},
    {commandId(10), ButtonKind::TypeLine, "say ^1Stop it! Or feel the nose of my boots!", std::nullopt},
    {commandId(11), ButtonKind::TypeLine, "g_gravity Gravity", std::nullopt},
    {commandId(12), ButtonKind::TypeLine, "g_speed Speed", std::nullopt},
    {commandId(13), ButtonKind::TypeLine, "amlogin hunter22", std::nullopt},
    {commandId(14), ButtonKind::TypeLine, "logout", std::nullopt},
    {commandId(15), ButtonKind::TypeLine, "amkick Player to kick", Field::PlayerToKick},
    {commandId(16), ButtonKind::TypeLine, "", Field::ConsoleCommand},
};

TEST(MainWindowButtons, EachButtonDoesItsOneThingAndALineButtonEmptiesOnlyItsBox) {
  for (auto layout : {SimulatedConsole::Layout::Full, SimulatedConsole::Layout::Absent}) {
    const bool gameRuns = layout == SimulatedConsole::Layout::Full;
    for (const auto& click : kEveryButton) {
      const ButtonAction* action = buttonActionOf(click.button);
      ASSERT_NE(action, nullptr) << click.button;
      EXPECT_EQ(action->kind, click.kind) << click.button;
      if (click.kind != ButtonKind::TypeLine) continue;
      Panel panel(layout);

      panel.click(click.button);

      const std::string name = click.line + (gameRuns ? "" : " (no game)");
      EXPECT_EQ(panel.game.transcript, gameRuns ? std::vector<std::string>{click.line} : std::vector<std::string>{})
          << name;
      for (const auto& [field, initial] : kInitialBoxes) {
        EXPECT_EQ(panel.window.text(field), click.emptied == field ? "" : initial) << name;
      }
    }
  }
}

TEST(MainWindowButtons, BoxTextGoesIntoTheLineUnchanged) {
  const struct {
    int button;
    Field box;
    std::string text;
    std::string line;
  } cases[] = {
      {commandId(5), Field::ChatText, "  hi there ", "say   hi there "},
      {commandId(5), Field::ChatText, "one\r\ntwo", "say one\r\ntwo"},
      {commandId(11), Field::Gravity, "", "g_gravity "},
      {commandId(11), Field::Gravity, " 800 ", "g_gravity  800 "},
      {commandId(12), Field::Speed, "", "g_speed "},
      {commandId(12), Field::Speed, "fast\"; quit", "g_speed fast\"; quit"},
      {commandId(13), Field::AdminPassword, "", "amlogin "},
      {commandId(15), Field::PlayerToKick, "", "amkick "},
      {commandId(15), Field::PlayerToKick, " ^1Bob ", "amkick  ^1Bob "},
      {commandId(16), Field::ConsoleCommand, " map ffa_bespin ", " map ffa_bespin "},
      {commandId(16), Field::ConsoleCommand, std::string(40'000, 'x'), std::string(40'000, 'x')},
  };
  for (const auto& c : cases) {
    Panel panel;
    panel.window.texts[c.box] = c.text;

    panel.click(c.button);
    EXPECT_EQ(panel.game.transcript, std::vector<std::string>{c.line}) << ::testing::PrintToString(c.text);
  }
}

TEST(MainWindowButtons, LoginKeepsThePasswordForTheNextClick) {
  Panel panel;
  panel.window.texts[Field::AdminPassword] = "secret";
  panel.click(commandId(13));
  panel.click(commandId(13));
  panel.wait(1150);  // the second, as every command, waits for the server's second
  EXPECT_EQ(panel.game.transcript, (std::vector<std::string>{"amlogin secret", "amlogin secret"}));
}

// The rest of the main window's controls are no buttons: a click on them does nothing.
TEST(MainWindowButtons, OtherControlsAreNoButtons) {
  for (int id : {commandId(17), textId(5), labelId(5), frameId(1), 0}) EXPECT_EQ(buttonActionOf(id), nullptr) << id;
}

}  // namespace
}  // namespace orvanta
