#include "ui/command_panel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ui/main_window_form.h"

namespace orvanta {
namespace {

struct PanelAction {
  int controlId;
  std::string_view prefix;   // the line, or the part before the box's text
  std::optional<Field> box;  // the box whose text follows the prefix
  bool emptiesBox;           // the box is set to "" after the line was submitted
};

constexpr std::array kPanel{
    PanelAction{commandId(5), "say ", Field::ChatText, true},
    PanelAction{commandId(6), "say ^1-= ^5LOL ^1=-", std::nullopt, false},
    PanelAction{commandId(7), "say ^1Stop ^4Laming!", std::nullopt, false},
    PanelAction{commandId(8), "say ^1Please ^5stop that!", std::nullopt, false},
    PanelAction{commandId(9), "say ^1Stop it! Or You'll get banned till You're dead!", std::nullopt, false},
    PanelAction{commandId(10), "say ^1Stop it! Or feel the nose of my boots!", std::nullopt, false},
    PanelAction{commandId(11), "g_gravity ", Field::Gravity, false},
    PanelAction{commandId(12), "g_speed ", Field::Speed, false},
    PanelAction{commandId(13), "amlogin ", Field::AdminPassword, false},  // the password stays for the next log-in
    PanelAction{commandId(14), "logout", std::nullopt, false},
    PanelAction{commandId(15), "amkick ", Field::PlayerToKick, true},
    PanelAction{commandId(16), "", Field::ConsoleCommand, true},
};

constexpr bool onlyBoxesAreEmptied() {
  return std::all_of(kPanel.begin(), kPanel.end(), [](const PanelAction& a) { return !a.emptiesBox || a.box; });
}
static_assert(onlyBoxesAreEmptied(), "only a button with a box can empty it");

}  // namespace

bool pressPanelButton(int controlId, WindowText& window, ConsoleBridge& console) {
  const auto action =
      std::find_if(kPanel.begin(), kPanel.end(), [&](const PanelAction& a) { return a.controlId == controlId; });
  if (action == kPanel.end()) return false;
  std::string line(action->prefix);
  if (action->box) line += window.text(*action->box);
  console.submitLine(line);
  // Emptied even when no console took the line: the operator starts afresh either way.
  if (action->emptiesBox) window.setText(*action->box, "");
  return true;
}

}  // namespace orvanta
