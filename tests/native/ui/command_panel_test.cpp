#include "ui/command_panel.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/fake_clock.h"
#include "support/fakes.h"
#include "support/simulated_console.h"

namespace orvanta {
namespace {

using testing::FakeWindow;
using testing::SimulatedConsole;

// Form1's boxes as the window is created: the initial words are ordinary text.
const std::map<Field, std::string> kInitialBoxes = {
    {Field::Text5, ""},         {Field::Text6, "Gravity"},        {Field::Text7, "Speed"},
    {Field::Text8, "hunter22"}, {Field::Text9, "Player to kick"}, {Field::Text10, ""},
};

struct Click {
  PanelButton button;
  std::string line;
  std::optional<Field> emptied;
};

const Click kClicksOnInitialBoxes[] = {
    {PanelButton::Command5, "say ", Field::Text5},
    {PanelButton::Command6, "say ^1-= ^5LOL ^1=-", std::nullopt},
    {PanelButton::Command7, "say ^1Stop ^4Laming!", std::nullopt},
    {PanelButton::Command8, "say ^1Please ^5stop that!", std::nullopt},
    {PanelButton::Command9, "say ^1Stop it! Or You'll get banned till You're dead!", std::nullopt},
    {PanelButton::Command10, "say ^1Stop it! Or feel the nose of my boots!", std::nullopt},
    {PanelButton::Command11, "g_gravity Gravity", std::nullopt},
    {PanelButton::Command12, "g_speed Speed", std::nullopt},
    {PanelButton::Command13, "amlogin hunter22", std::nullopt},
    {PanelButton::Command14, "logout", std::nullopt},
    {PanelButton::Command15, "amkick Player to kick", Field::Text9},
    {PanelButton::Command16, "", Field::Text10},
};

TEST(CommandPanel, EachButtonSubmitsItsOneLineAndEmptiesOnlyItsBox) {
  for (auto layout : {SimulatedConsole::Layout::Full, SimulatedConsole::Layout::Absent}) {
    const bool gameRuns = layout == SimulatedConsole::Layout::Full;
    for (const auto& click : kClicksOnInitialBoxes) {
      SimulatedConsole game(layout);
      testing::FakeClock clock;
      TypedLines typed(clock);
      ConsoleBridge console(game, typed);
      FakeWindow window;
      window.texts = kInitialBoxes;

      pressPanelButton(click.button, window, console);

      const std::string name = click.line + (gameRuns ? "" : " (no game)");
      EXPECT_EQ(game.transcript, gameRuns ? std::vector<std::string>{click.line} : std::vector<std::string>{})
          << name;
      for (const auto& [field, initial] : kInitialBoxes) {
        EXPECT_EQ(window.text(field), click.emptied == field ? "" : initial) << name;
      }
    }
  }
}

TEST(CommandPanel, BoxTextGoesIntoTheLineUnchanged) {
  const struct {
    PanelButton button;
    Field box;
    std::string text;
    std::string line;
  } cases[] = {
      {PanelButton::Command5, Field::Text5, "  hi there ", "say   hi there "},
      {PanelButton::Command5, Field::Text5, "one\r\ntwo", "say one\r\ntwo"},
      {PanelButton::Command11, Field::Text6, "", "g_gravity "},
      {PanelButton::Command11, Field::Text6, " 800 ", "g_gravity  800 "},
      {PanelButton::Command12, Field::Text7, "", "g_speed "},
      {PanelButton::Command12, Field::Text7, "fast\"; quit", "g_speed fast\"; quit"},
      {PanelButton::Command13, Field::Text8, "", "amlogin "},
      {PanelButton::Command15, Field::Text9, "", "amkick "},
      {PanelButton::Command15, Field::Text9, " ^1Bob ", "amkick  ^1Bob "},
      {PanelButton::Command16, Field::Text10, " map ffa_bespin ", " map ffa_bespin "},
      {PanelButton::Command16, Field::Text10, std::string(40'000, 'x'), std::string(40'000, 'x')},
  };
  for (const auto& c : cases) {
    SimulatedConsole game;
    testing::FakeClock clock;
    TypedLines typed(clock);
    ConsoleBridge console(game, typed);
    FakeWindow window;
    window.texts[c.box] = c.text;

    pressPanelButton(c.button, window, console);
    EXPECT_EQ(game.transcript, std::vector<std::string>{c.line}) << ::testing::PrintToString(c.text);
  }
}

TEST(CommandPanel, LoginKeepsThePasswordForTheNextClick) {
  SimulatedConsole game;
  testing::FakeClock clock;
  TypedLines typed(clock);
  ConsoleBridge console(game, typed);
  FakeWindow window;
  window.texts[Field::Text8] = "secret";
  pressPanelButton(PanelButton::Command13, window, console);
  pressPanelButton(PanelButton::Command13, window, console);
  EXPECT_EQ(game.transcript, (std::vector<std::string>{"amlogin secret", "amlogin secret"}));
}

TEST(CommandPanel, TableHoldsEveryButtonOnce) {
  std::set<PanelButton> seen;
  for (const PanelAction& action : panelActions()) {
    EXPECT_TRUE(seen.insert(action.button).second);
    EXPECT_EQ(&panelAction(action.button), &action);
  }
  EXPECT_EQ(seen.size(), std::size(kClicksOnInitialBoxes));
}

}  // namespace
}  // namespace orvanta
