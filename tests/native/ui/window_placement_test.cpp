#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fakes.h"

namespace orvanta {
namespace {

// Two monitors side by side, the right one lower; each work area without a task bar at its bottom.
const std::vector<PixelRect> kWorkAreas{{0, 0, 1920, 1040}, {1920, 200, 1280, 984}};

TEST(WindowPlacement, KeepsThePlaceAsTextInItsOwnSection) {
  testing::InMemoryStore store;
  const WindowPlacement placement(store, "statistics");
  EXPECT_TRUE(placement.write({-8, 40, 700, 650}));
  EXPECT_EQ(store.value("statistics", "left"), "-8");
  EXPECT_EQ(store.value("statistics", "top"), "40");
  EXPECT_EQ(store.value("statistics", "width"), "700");
  EXPECT_EQ(store.value("statistics", "height"), "650");
  const auto place = placement.read(kWorkAreas, 640, 600);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->left, -8);
  EXPECT_EQ(place->height, 650);
  store.writesFail = true;
  EXPECT_FALSE(placement.write({0, 0, 700, 650}));
}

TEST(WindowPlacement, ReadsBackOnlyAPlaceTheWindowCanBeUsedAt) {
  const struct {
    const char *left, *top, *width, *height;
    bool usable;
  } cases[] = {
      {"100", "100", "700", "650", true},
      {"2000", "300", "700", "650", true},   // on the second monitor
      {"2000", "100", "700", "650", false},  // its caption above the second monitor's area
      {"1700", "300", "700", "650", true},   // across both, its caption's middle on the second
      {"-400", "100", "700", "650", false},  // its caption's middle off every area
      {"100", "100", "600", "650", false},   // narrower than the window can be
      {"100", "100", "2000", "650", false},  // wider than the area it is on
      {"100", "100", "700", "", false},
      {"100", "1e2", "700", "650", false},
      {"100 ", "100", "700", "650", false},
      {"99999999999", "100", "700", "650", false},
  };
  for (const auto& c : cases) {
    testing::InMemoryStore store;
    store.values = {{{"statistics", "left"}, c.left},
                    {{"statistics", "top"}, c.top},
                    {{"statistics", "width"}, c.width},
                    {{"statistics", "height"}, c.height}};
    EXPECT_EQ(WindowPlacement(store, "statistics").read(kWorkAreas, 640, 600).has_value(), c.usable)
        << c.left << "," << c.top << " " << c.width << "x" << c.height;
  }
  testing::InMemoryStore unreadable;
  unreadable.readsFail = true;
  EXPECT_FALSE(WindowPlacement(unreadable, "statistics").read(kWorkAreas, 640, 600));
}

}  // namespace
}  // namespace orvanta
