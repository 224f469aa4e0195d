#pragma once
// The operator's twelve buttons that type lines into the game console.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/console_bridge.h"
#include "vocabulary/window_text.h"

namespace orvanta {

enum class PanelButton {
  Command5, Command6, Command7, Command8, Command9, Command10,
  Command11, Command12, Command13, Command14, Command15, Command16,
};

struct PanelAction {
  PanelButton button;
  std::string_view prefix;   // the line, or the part before the box's text
  std::optional<Field> box;  // the box whose text follows the prefix
  bool emptiesBox;           // the box is set to "" after the line was submitted
};

std::span<const PanelAction> panelActions();
const PanelAction& panelAction(PanelButton button);

// The line a click submits: the prefix followed by the box's text, unchanged.
std::string panelLine(const PanelAction& action, const WindowText& window);

// One click: one submitLine, then the box is emptied where the table says so,
// whether or not a console was found.
void pressPanelButton(PanelButton button, WindowText& window, ConsoleBridge& console);

}  // namespace orvanta
