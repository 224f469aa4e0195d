#pragma once
// The date and time where the user is, from the system's clock and time zone.

#include "watcher/local_clock.h"

namespace orvanta {

class Win32LocalClock : public LocalClock {
 public:
  LocalTime now() override;
};

}  // namespace orvanta
