#include "vocabulary/resume_on_error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "support/step_failures.h"

namespace orvanta {
namespace {

using testing::StepFailures;

// A failing step is reported with its reason; the steps after it run as usual,
// and one that succeeds says nothing.
TEST(Attempt, AFailedStepIsSkippedAndReportedAndTheNextOnesStillRun) {
  StepFailures failures;
  failures.expect("writing the file");
  failures.expect("reading the file");
  std::vector<int> ran;

  attempt(failures, "writing the file", [&] {
    ran.push_back(1);
    throw std::runtime_error("disk full");
  });
  attempt(failures, "reading the file", [&] {
    ran.push_back(2);
    throw 42;  // no std::exception, so no account of itself
  });
  attempt(failures, "showing the file", [&] { ran.push_back(3); });

  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(failures.recorded, (std::vector<StepFailures::Failure>{{"writing the file", "disk full"},
                                                                   {"reading the file", "unknown exception"}}));
}

}  // namespace
}  // namespace orvanta
