#include "watcher/pause.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/fake_event_loop.h"

namespace orvanta {
namespace {

using testing::FakeClock;
using testing::FakeEventPump;

TEST(Pause, SleepsUntilJustAfterTheSecondWhereverTheClockStands) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (std::uint64_t start : {std::uint64_t{0}, std::uint64_t{0x7FFFFFFF} - 500, std::uint64_t{0xFFFFFFFF} - 500,
                              kMax - 500, kMax}) {
    SCOPED_TRACE(start);
    FakeClock clock;
    clock.now = start;
    FakeEventPump events(clock);
    pause(1, clock, events);
    // The clock reads 1,001 ms after the start: the first reading past the second.
    EXPECT_EQ(clock.now - start, 1001u);
    // One sleep for the whole time left, not a spin of readings.
    EXPECT_EQ(events.waits.size(), 1u);
    EXPECT_GE(events.pendingCalls, 1);
  }
}

TEST(Pause, KeepsHandlingEventsThatCutTheSleepShort) {
  FakeClock clock;
  FakeEventPump events(clock);
  // Every event arrives 300 ms into the remaining sleep.
  events.onWait = [&] { clock.now -= events.waits.back() > 300 ? events.waits.back() - 300 : 0; };
  pause(1, clock, events);
  EXPECT_EQ(clock.now, 1001u);
  EXPECT_EQ(events.pendingCalls, 4);
  EXPECT_EQ(events.waits.front(), 1001u);
}

TEST(Pause, ReturnsWithoutWaitingWhenEventHandlingTookTheWholeTime) {
  FakeClock clock;
  FakeEventPump events(clock);
  events.onPending = [&] { clock.now += 5000; };
  pause(1, clock, events);
  EXPECT_TRUE(events.waits.empty());
  EXPECT_EQ(events.pendingCalls, 1);

  pause(-1, clock, events);
  EXPECT_EQ(events.pendingCalls, 1);
}

}  // namespace
}  // namespace orvanta
