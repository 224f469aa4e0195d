#pragma once
// The operator's buttons that type a line into the game console.

#include <cstdint>

#include "console/outbox.h"
#include "ui/main_window_form.h"
#include "ui/window_text.h"

namespace orvanta {

// One click, at `now`, on a button that types a line: the button's line (its
// prefix, then its box's text unchanged) goes to the outbox, at once when the
// server's spacing allows, and the box is emptied where the button says so,
// whether or not a console was found.
void typeButtonLine(const ButtonAction& button, WindowText& window, Outbox& outbox, std::uint64_t now);

}  // namespace orvanta
