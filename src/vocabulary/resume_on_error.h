#pragma once
// Start-up and the timer tick carry on past a step that fails: what earlier
// steps did stays done and nothing is reported, since there is no one to
// report it to in the middle of a game.

#include <utility>

namespace orvanta {

template <typename Step>
void attempt(Step&& step) {
  try {
    std::forward<Step>(step)();
  } catch (...) {
  }
}

}  // namespace orvanta
