#pragma once
// What a click on one of the main window's buttons does. It is decided here, from
// the button's row; the shell only carries out the few things it can do.

#include <string_view>

#include "ui/control_roles.h"
#include "ui/developer_buttons.h"
#include "ui/main_window_form.h"

namespace orvanta {

// What the shell can do for a click.
class ButtonActions {
 public:
  virtual ~ButtonActions() = default;
  virtual void showOptions() = 0;
  // Copies the part of the log box that copy picks into the current-line box and
  // selects in the log box as it says.
  virtual void copyFromLog(DeveloperCopy (*copy)(std::string_view log)) = 0;
  // Types the button's line into the game console at the current time (typeButtonLine).
  virtual void typePanelLine(const ButtonAction& button) = 0;
};

void buttonClicked(Button button, ButtonActions& actions);

}  // namespace orvanta
