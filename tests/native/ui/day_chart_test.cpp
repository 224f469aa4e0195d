/*
 * Checks the geometry of the kills and deaths chart without drawing it: counts per day, an area,
 * font measures and a DPI go in, rectangles and labels come out. The made-up font gives text
 * widths that can be worked out by hand. Most checks compare parts of one layout with each other
 * instead of fixed pixels, so margins may change while order, alignment and fit must hold.
 */
#include "ui/day_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

// A font of 13-pixel lines whose characters are all 6 pixels wide.
const ChartText kText{13, [](std::string_view text) { return static_cast<int>(text.size()) * 6; }};

// Labels count from 1 but the vector from 0: days[12] is the day labelled "13".
std::vector<ChartDay> month(unsigned kills, unsigned deaths) {
  std::vector<ChartDay> days;
  for (int day = 1; day <= kChartDays; ++day) days.push_back({std::to_string(day), kills, deaths});
  return days;
}

std::vector<std::string> tickLabels(const DayChartLayout& chart) {
  std::vector<std::string> labels;
  for (const ScaleTick& tick : chart.ticks) labels.push_back(tick.label.text);
  return labels;
}

// The step is the smallest round one that reaches the highest count in the steps allowed. For 11
// in 5 steps, 2 reaches only 10, so it is 5. No steps count as one: 7 gives 10. A highest of 0
// still gives 1.
TEST(DayChart, ScaleStepsAreOneTwoOrFiveTimesAPowerOfTen) {
  const struct {
    unsigned highest, steps, step;
  } cases[] = {{0, 5, 1}, {5, 5, 1}, {6, 5, 2}, {10, 5, 2}, {11, 5, 5}, {26, 5, 10}, {99, 10, 10},
               {101, 10, 20}, {4000000000u, 4, 1000000000}, {7, 0, 10}};
  for (const auto& c : cases) EXPECT_EQ(scaleStep(c.highest, c.steps), c.step) << c.highest << " in " << c.steps;
}

TEST(DayChart, ScaleReachesTheHighestBarInRoundSteps) {
  const PixelRect area{0, 0, 600, 200};  // room for 5 labels: 200 less legend and days, over 2 lines each
  std::vector<ChartDay> days = month(3, 1);
  // For 17 in 5 steps, 2 falls short at 10 and 5 suffices. The scale then stops at 20, the first
  // multiple that covers 17, not at 25.
  days[12].kills = 17;
  const DayChartLayout chart = layOutDayChart(days, area, kText, 96);
  EXPECT_EQ(chart.scaleTop, 20u);
  EXPECT_EQ(tickLabels(chart), (std::vector<std::string>{"0", "5", "10", "15", "20"}));
  EXPECT_EQ(chart.ticks.front().y, chart.plot.top + chart.plot.height);
  EXPECT_EQ(chart.ticks.back().y, chart.plot.top);
  // The bars stand on the plot's bottom, as high as their counts on the scale.
  const PixelRect& tallest = chart.killBars[12];
  EXPECT_EQ(tallest.top + tallest.height, chart.plot.top + chart.plot.height);
  // Adding 10, half the scale's top, before dividing by 20 rounds the height to the nearest pixel.
  EXPECT_EQ(tallest.height, (17 * chart.plot.height + 10) / 20);
  EXPECT_EQ(chart.deathBars[12].height, (chart.plot.height + 10) / 20);
  // The tick labels end left of the plot; the widest label sets its left edge.
  EXPECT_LE(chart.ticks.back().label.place.left + chart.ticks.back().label.place.width, chart.plot.left);
}

// With all counts zero the scale still runs to 5, so bar heights have a top other than zero to be
// measured against.
TEST(DayChart, AnEmptyChartStillHasAScaleAndNoBars) {
  const DayChartLayout chart = layOutDayChart(month(0, 0), {10, 20, 400, 300}, kText, 96);
  EXPECT_EQ(chart.scaleTop, 5u);
  EXPECT_EQ(tickLabels(chart), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  ASSERT_EQ(chart.killBars.size(), static_cast<std::size_t>(kChartDays));
  // Days without counts keep their bars, at height zero, so a bar's index still matches its day.
  for (const PixelRect& bar : chart.killBars) EXPECT_EQ(bar.height, 0);
}

// Each day's two bars lie side by side in the day's own slot, left to right, inside the plot.
TEST(DayChart, BarsOfADayLieSideBySideInItsSlot) {
  for (unsigned dpi : {96u, 144u}) {
    for (int width : {300, 637, 1200}) {
      SCOPED_TRACE(std::to_string(width) + " at " + std::to_string(dpi));
      const DayChartLayout chart = layOutDayChart(month(2, 4), {0, 0, width, 250}, kText, dpi);
      // Carries the right edge from day to day: a gap between days is allowed, an overlap is not.
      int previousRight = chart.plot.left;
      for (int i = 0; i < kChartDays; ++i) {
        const PixelRect& kills = chart.killBars[i];
        const PixelRect& deaths = chart.deathBars[i];
        EXPECT_GE(kills.left, previousRight);
        EXPECT_GT(kills.width, 0);
        EXPECT_EQ(kills.left + kills.width, deaths.left);
        // With 2 kills against 4 deaths, exchanged bars would fail here.
        EXPECT_LT(kills.height, deaths.height);
        previousRight = deaths.left + deaths.width;
      }
      EXPECT_LE(previousRight, chart.plot.left + chart.plot.width);
    }
  }
}

// Where the days' labels would overlap, some are left out, never today's.
TEST(DayChart, DayLabelsThatWouldOverlapAreLeftOut) {
  // A two-digit label is 12 pixels wide. At 300 pixels, thirty days get at most 10 each, so some
  // labels must go; at 1200 there is room for all.
  const struct {
    int width;
    bool all;
  } cases[] = {{1200, true}, {300, false}};
  for (const auto& c : cases) {
    const DayChartLayout chart = layOutDayChart(month(1, 1), {0, 0, c.width, 250}, kText, 96);
    EXPECT_EQ(chart.dayLabels.size() == static_cast<std::size_t>(kChartDays), c.all) << c.width;
    ASSERT_FALSE(chart.dayLabels.empty());
    EXPECT_EQ(chart.dayLabels.back().text, "30");
    for (std::size_t i = 1; i < chart.dayLabels.size(); ++i) {
      const PixelRect& before = chart.dayLabels[i - 1].place;
      // Strictly less, so neighbouring labels keep at least a pixel between them.
      EXPECT_LT(before.left + before.width, chart.dayLabels[i].place.left) << c.width;
    }
  }
}

TEST(DayChart, LegendSitsAboveThePlotInTheTopRightCorner) {
  const PixelRect area{0, 0, 500, 200};
  const DayChartLayout chart = layOutDayChart(month(1, 1), area, kText, 96);
  EXPECT_EQ(chart.kills.label.text, "Kills");
  EXPECT_EQ(chart.deaths.label.text, "Deaths");
  EXPECT_LT(chart.kills.label.place.left + chart.kills.label.place.width, chart.deaths.swatch.left);
  EXPECT_LE(chart.deaths.label.place.left + chart.deaths.label.place.width, area.width);
  // Ticks run from 0 upwards, so the last one is the highest, and a legend ending above its label
  // clears the whole scale.
  EXPECT_LE(chart.deaths.label.place.top + chart.deaths.label.place.height, chart.ticks.back().label.place.top);
}

}  // namespace
}  // namespace orvanta
