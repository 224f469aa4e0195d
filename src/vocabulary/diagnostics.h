#pragma once
// Where a step the program stepped over says which step it was and why it failed.
// Nothing here reaches the player: it is for whoever looks into a misbehaving copy.

#include <string_view>

namespace orvanta {

class Diagnostics {
 public:
  virtual ~Diagnostics() = default;
  // step says what was being done; why is the failure's own account of itself.
  // Never throws: a report made while stepping over a failure must not become one.
  virtual void stepFailed(std::string_view step, std::string_view why) noexcept = 0;
};

}  // namespace orvanta
