#pragma once
// The user's regional formats, converted to the ANSI code page that the game
// console and the per-victim file use.

#include <string>

#include "vocabulary/number_format.h"
#include "watcher/kill_stats.h"
#include "watcher/time_of_day.h"

namespace orvanta {

class Win32TimeOfDay : public TimeOfDay {
 public:
  std::string now() override;
};

// The user's decimal and group separators; a separator that the ANSI code page
// can't hold is one that no ANSI text contains, so it is left out ("").
NumberFormat userNumberFormat();

// "û" and "þ" as the ANSI code page writes them.
BracketReplacements ansiBracketReplacements();

}  // namespace orvanta
