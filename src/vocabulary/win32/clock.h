#pragma once
// Elapsed milliseconds from the system's performance counter.

#include <cstdint>

#include "vocabulary/clock.h"

namespace orvanta {

class Win32Clock : public Clock {
 public:
  std::uint64_t milliseconds() override;
};

}  // namespace orvanta
