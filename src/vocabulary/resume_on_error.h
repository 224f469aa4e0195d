#pragma once
// Start-up and the timer tick carry on past a step that fails: what earlier
// steps did stays done, and the step is only reported to the diagnostics, since
// there is no one to tell in the middle of a game.

#include <exception>
#include <string_view>
#include <utility>

#include "vocabulary/diagnostics.h"

namespace orvanta {

// What the report gives as the reason when the failure carries no account of itself.
inline constexpr std::string_view kUnknownFailure = "unknown exception";

// Runs body; should it throw, the failure is reported as that of `step` and goes no further.
template <typename Step>
void attempt(Diagnostics& diagnostics, std::string_view step, Step&& body) {
  try {
    std::forward<Step>(body)();
  } catch (const std::exception& failure) {
    diagnostics.stepFailed(step, failure.what());
  } catch (...) {
    diagnostics.stepFailed(step, kUnknownFailure);
  }
}

}  // namespace orvanta
