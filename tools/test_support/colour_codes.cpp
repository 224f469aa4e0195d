#include "test_support/colour_codes.h"

namespace orvanta::test_support {

namespace {

// ASCII only, whatever the locale: the game takes no other byte as a colour.
bool isLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string withoutColourCodes(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '^' && i + 1 < text.size() && isLetterOrDigit(text[i + 1])) {
      ++i;
    } else {
      shown += text[i];
    }
  }
  return shown;
}

}  // namespace orvanta::test_support
