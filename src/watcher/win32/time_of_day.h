#pragma once
// The time of day from the system, in the ANSI code page that the game console uses.

#include <string>

#include "watcher/time_of_day.h"

namespace orvanta {

class Win32TimeOfDay : public TimeOfDay {
 public:
  // "" when the system can't say.
  std::string now() override;
};

}  // namespace orvanta
