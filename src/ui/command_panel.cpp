#include "ui/command_panel.h"

#include <string>

namespace orvanta {

void typeButtonLine(const ButtonAction& button, WindowText& window, ConsoleBridge& console) {
  std::string line(button.prefix);
  if (button.box) line += window.text(*button.box);
  console.submitLine(line);
  // Emptied even when no console took the line: the operator starts afresh either way.
  if (button.emptiesBox) window.setText(*button.box, "");
}

}  // namespace orvanta
