/*
 * One test decides what is a code, and the stripping loop relies on it.
 */
#include "console/colour_codes.h"

namespace orvanta {

bool colourCodeAt(std::string_view text, std::size_t at) {
  if (at >= text.size() || text.size() - at < 2 || text[at] != '^') return false;
  const char c = text[at + 1];
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string withoutColourCodes(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (colourCodeAt(text, i)) {
      // Together with the loop's own step this skips both bytes: "^1Bob" gives "Bob", "^^1" gives
      // "^".
      ++i;
    } else {
      shown += text[i];
    }
  }
  return shown;
}

}  // namespace orvanta
