#pragma once
// The game's colour codes: "^" and an ASCII letter or digit. The console leaves
// them out of what it shows; a "^" before anything else is shown as it is.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta {

// Whether a colour code begins at position `at` of text. Only ASCII letters and
// digits count, whatever the locale: the game takes no other byte as a colour.
bool colourCodeAt(std::string_view text, std::size_t at);

// The text as the console shows it: every colour code left out.
std::string withoutColourCodes(std::string_view text);

}  // namespace orvanta
