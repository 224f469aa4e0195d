#pragma once
// The user's regional number format from the system, in the ANSI code page that the kill total is shown and read
// in.

#include "vocabulary/numbers.h"

namespace orvanta {

// The user's decimal and group separators; a separator that the ANSI code page
// can't hold is one that no ANSI text contains, so it is left out (""). Where the
// system can't say, NumberFormat's own separator stands.
NumberFormat userNumberFormat();

}  // namespace orvanta
