#pragma once
// The tests' diagnostics: every step the program steps over is recorded, and one
// the test did not say it makes fail fails the test. A step said to fail that
// never did fails it too, since the test then no longer shows what it means to.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vocabulary/diagnostics.h"

namespace orvanta::testing {

class StepFailures : public Diagnostics {
 public:
  struct Failure {
    std::string step;
    std::string why;
    bool operator==(const Failure&) const = default;
  };

  StepFailures() = default;
  StepFailures(const StepFailures&) = delete;
  StepFailures& operator=(const StepFailures&) = delete;
  ~StepFailures() override {
    for (const std::string& step : expected_) {
      if (!failedAtLeastOnce(step)) ADD_FAILURE() << "the step \"" << step << "\" was expected to fail and did not";
    }
  }

  // The test makes this step fail on purpose, as often as it likes.
  void expect(std::string step) { expected_.insert(std::move(step)); }

  void stepFailed(std::string_view step, std::string_view why) noexcept override {
    recorded.push_back({std::string(step), std::string(why)});
    if (expected_.count(recorded.back().step) == 0) {
      ADD_FAILURE() << "the step \"" << step << "\" failed unexpectedly: " << why;
    }
  }

  std::vector<Failure> recorded;  // in the order they failed

 private:
  bool failedAtLeastOnce(const std::string& step) const {
    for (const Failure& failure : recorded) {
      if (failure.step == step) return true;
    }
    return false;
  }

  std::set<std::string> expected_;
};

}  // namespace orvanta::testing
