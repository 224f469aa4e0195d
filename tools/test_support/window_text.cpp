/*
 * The buffer has one byte more than the reported length for the NUL, which the resize drops.
 */
#include "test_support/window_text.h"

namespace orvanta::test_support {

std::string windowText(HWND window) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace orvanta::test_support
