#pragma once
// What the program keeps of the console it types into, wired as the program
// wires it: the echoes it expects, the pacer, the bridge and the outbox.

#include "console/command_pacer.h"
#include "console/console_bridge.h"
#include "console/outbox.h"
#include "console/typed_lines.h"
#include "console/window_messaging.h"
#include "vocabulary/clock.h"
#include "vocabulary/diagnostics.h"

namespace orvanta::testing {

struct ConsoleSide {
  ConsoleSide(WindowMessaging& windows, Clock& clock, Diagnostics& diagnostics)
      : typed(clock), pacer(clock), bridge(windows, typed, pacer), outbox(bridge, pacer, diagnostics) {}

  TypedLines typed;
  CommandPacer pacer;
  ConsoleBridge bridge;
  Outbox outbox;
};

}  // namespace orvanta::testing
