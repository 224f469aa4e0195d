#pragma once
// The game's colour codes: "^" and a letter or digit, which its console drops from what it shows.

#include <string>
#include <string_view>

namespace orvanta::test_support {

// The text as the console's log shows it: every colour code dropped, a "^" before anything else kept.
std::string withoutColourCodes(std::string_view text);

}  // namespace orvanta::test_support
