#pragma once
// The operator's buttons that type a line into the game console.

#include "console/console_bridge.h"
#include "ui/main_window_form.h"
#include "vocabulary/window_text.h"

namespace orvanta {

// One click on a button that types a line: one submitLine of the button's line
// (its prefix, then its box's text unchanged), then its box emptied where the
// button says so, whether or not a console was found.
void typeButtonLine(const ButtonAction& button, WindowText& window, ConsoleBridge& console);

}  // namespace orvanta
