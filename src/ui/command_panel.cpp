#include "ui/command_panel.h"

#include <string>
#include <utility>

namespace orvanta {

void typeButtonLine(const ButtonAction& button, WindowText& window, Outbox& outbox, std::uint64_t now) {
  std::string line(button.prefix);
  if (button.box) line += window.text(*button.box);
  outbox.addOperatorLine(std::move(line), now);
  outbox.typeDue(now);
  // Emptied even when no console took the line: the operator starts afresh either way.
  if (button.emptiesBox) window.setText(*button.box, "");
}

}  // namespace orvanta
