#include "ui/command_panel.h"

#include <array>
#include <cstddef>

namespace orvanta {
namespace {

// One row per button, in the order of PanelButton so a button is its own index.
constexpr std::array<PanelAction, 12> kPanelActions{{
    {PanelButton::Command5, "say ", Field::Text5, true},
    {PanelButton::Command6, "say ^1-= ^5LOL ^1=-", std::nullopt, false},
    {PanelButton::Command7, "say ^1Stop ^4Laming!", std::nullopt, false},
    {PanelButton::Command8, "say ^1Please ^5stop that!", std::nullopt, false},
    {PanelButton::Command9, "say ^1Stop it! Or You'll get banned till You're dead!", std::nullopt, false},
    {PanelButton::Command10, "say ^1Stop it! Or feel the nose of my boots!", std::nullopt, false},
    {PanelButton::Command11, "g_gravity ", Field::Text6, false},
    {PanelButton::Command12, "g_speed ", Field::Text7, false},
    {PanelButton::Command13, "amlogin ", Field::Text8, false},  // the password stays for the next log-in
    {PanelButton::Command14, "logout", std::nullopt, false},
    {PanelButton::Command15, "amkick ", Field::Text9, true},
    {PanelButton::Command16, "", Field::Text10, true},
}};

constexpr bool inButtonOrder() {
  for (std::size_t i = 0; i < kPanelActions.size(); ++i) {
    if (static_cast<std::size_t>(kPanelActions[i].button) != i) return false;
    if (kPanelActions[i].emptiesBox && !kPanelActions[i].box) return false;
  }
  return true;
}
static_assert(inButtonOrder(), "panel rows must follow PanelButton, and only a box can be emptied");

}  // namespace

std::span<const PanelAction> panelActions() { return kPanelActions; }

const PanelAction& panelAction(PanelButton button) { return kPanelActions.at(static_cast<std::size_t>(button)); }

std::string panelLine(const PanelAction& action, const WindowText& window) {
  std::string line(action.prefix);
  if (action.box) line += window.text(*action.box);
  return line;
}

void pressPanelButton(PanelButton button, WindowText& window, ConsoleBridge& console) {
  const PanelAction& action = panelAction(button);
  console.submitLine(panelLine(action, window));
  // Emptied even when no console took the line: the operator starts afresh either way.
  if (action.emptiesBox) window.setText(*action.box, "");
}

}  // namespace orvanta
