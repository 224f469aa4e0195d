/*
 * Keeps the caller waiting by turns of event handling and sleep, measured against one start time.
 */
#include "watcher/pause.h"

#include <cstdint>

namespace orvanta {

void pause(int seconds, Clock& clock, EventPump& events) {
  if (seconds < 0) return;
  const std::uint64_t wait = static_cast<std::uint64_t>(seconds) * 1000u;
  const std::uint64_t begin = clock.milliseconds();
  for (;;) {
    const std::uint64_t elapsed = clock.milliseconds() - begin;
    if (elapsed > wait) return;
    events.processPending();
    const std::uint64_t afterEvents = clock.milliseconds() - begin;
    if (afterEvents > wait) return;
    // With 1000 to wait and 400 gone this asks for 601, since only 1001 ends the loop.
    events.waitForEvent(wait - afterEvents + 1);
  }
}

}  // namespace orvanta
