#pragma once
// The time of day as the user reads it.

#include <string>

namespace orvanta {

class TimeOfDay {
 public:
  virtual ~TimeOfDay() = default;
  // The current time (no date) in the user's regional time format.
  virtual std::string now() = 0;
};

}  // namespace orvanta
