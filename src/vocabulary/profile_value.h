#pragma once
// The longest value that the per-victim file gives back whole.

#include <cstddef>

namespace orvanta {

// The profile functions cut a value to the buffer that its reader gives them.
// The per-victim file's readers, this program among them, take a value into 255
// bytes with its closing zero, so a longer one comes back cut, the same way in
// every one of them.
inline constexpr std::size_t kLongestProfileValue = 254;

}  // namespace orvanta
