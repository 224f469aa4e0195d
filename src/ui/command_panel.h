#pragma once
// The operator's twelve buttons, Command5 to Command16, that type lines into the
// game console.

#include "console/console_bridge.h"
#include "vocabulary/window_text.h"

namespace orvanta {

// One click on the button with that control ID: one submitLine of the button's
// line (its fixed text, then its box's text unchanged), then its box emptied
// where the panel says so, whether or not a console was found. False, with
// nothing done, for a control that is not one of the panel's buttons.
bool pressPanelButton(int controlId, WindowText& window, ConsoleBridge& console);

}  // namespace orvanta
