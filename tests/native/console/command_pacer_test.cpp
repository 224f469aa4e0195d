#include "console/command_pacer.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/fake_clock.h"

namespace orvanta {
namespace {

using testing::FakeClock;

// The spacing is what keeps every command within the server's flood
// protection, so its figure is pinned here, not taken from the code.
TEST(CommandPacer, EveryCommandStartsTheSpacingAfreshAnEnterGivenUpOnOnceTheConsoleAnswers) {
  FakeClock clock;
  CommandPacer pacer(clock);
  EXPECT_TRUE(pacer.mayTypeAt(0));
  EXPECT_EQ(pacer.lastCommandAt(), std::nullopt);

  clock.now = 1000;
  pacer.sent();
  EXPECT_FALSE(pacer.mayTypeAt(2149));
  EXPECT_TRUE(pacer.mayTypeAt(2150));

  clock.now = 5000;
  pacer.seen();  // the user's own command in the log
  EXPECT_FALSE(pacer.mayTypeAt(6149));
  EXPECT_TRUE(pacer.mayTypeAt(6150));

  // An Enter given up on: nothing goes out until the console has answered, and
  // the spacing counts from that answer; later answers change nothing.
  clock.now = 20000;
  pacer.sent(false);
  EXPECT_EQ(pacer.lastCommandAt(), std::nullopt);
  EXPECT_FALSE(pacer.mayTypeAt(30000));
  clock.now = 22000;
  pacer.consoleAnswered();
  EXPECT_EQ(pacer.lastCommandAt(), 22000u);
  EXPECT_FALSE(pacer.mayTypeAt(23149));
  EXPECT_TRUE(pacer.mayTypeAt(23150));
  clock.now = 23000;
  pacer.consoleAnswered();
  EXPECT_EQ(pacer.lastCommandAt(), 22000u);
}

}  // namespace
}  // namespace orvanta
