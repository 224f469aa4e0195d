#pragma once
// Waiting whole seconds while the window keeps handling its events.

#include "watcher/event_loop.h"

namespace orvanta {

// Handles pending events and sleeps until one arrives or the time is up, until
// the clock reads more than seconds * 1000 ms after the start. The 64-bit clock
// does not wrap, so the wait ends on time whenever it is called. A negative
// count returns at once.
void pause(int seconds, Clock& clock, EventPump& events);

}  // namespace orvanta
