#pragma once
// The program's notion of elapsed time.

#include <cstdint>

namespace orvanta {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; 64-bit, so it never wraps.
  virtual std::uint64_t milliseconds() = 0;
};

}  // namespace orvanta
