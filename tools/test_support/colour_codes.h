#pragma once
// The game's colour codes: "^" and a letter or digit, which its console drops from what it shows.
// The stand-ins and the tests keep this copy of the game's rule on purpose, apart from the program's own
// (src/console/colour_codes.h): a rule they shared with the program would agree with its faults.

#include <string>
#include <string_view>

namespace orvanta::test_support {

// The text as the console's log shows it: every colour code dropped, a "^" before anything else kept.
std::string withoutColourCodes(std::string_view text);

}  // namespace orvanta::test_support
