#pragma once
// The system's millisecond tick counter.

#include <cstdint>

#include "vocabulary/clock.h"

namespace orvanta {

class Win32Clock : public Clock {
 public:
  std::uint64_t milliseconds() override;
};

}  // namespace orvanta
