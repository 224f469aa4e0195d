#pragma once
// The chart of the last days laid out in a rectangle of pixels: two bars a day (kills, deaths) on a scale of round
// steps, its labels, the days' labels where they fit, and a legend. The shell paints what this computes.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_layout.h"
#include "ui/statistics_source.h"

namespace orvanta {

// What the chart's text measures in the shell's font.
struct ChartText {
  int height = 0;                              // a line's height in pixels
  std::function<int(std::string_view)> width;  // a text's width in pixels
};

struct ChartLabel {
  PixelRect place;  // the text is drawn in it, centred (days) or right-aligned (the scale)
  std::string text;
};

struct ScaleTick {
  int y = 0;  // the line's row of pixels
  ChartLabel label;
};

struct LegendEntry {
  PixelRect swatch;  // a square in the bar's colour
  ChartLabel label;
};

struct DayChartLayout {
  PixelRect plot;  // where the bars stand, on its bottom edge
  unsigned scaleTop = 0;
  std::vector<ScaleTick> ticks;  // from 0 upwards
  std::vector<PixelRect> killBars;   // a day each, oldest first; of no height for none
  std::vector<PixelRect> deathBars;
  std::vector<ChartLabel> dayLabels;  // only those that fit beside each other, today's always
  LegendEntry kills;
  LegendEntry deaths;
};

DayChartLayout layOutDayChart(std::span<const ChartDay> days, const PixelRect& area, const ChartText& text,
                              unsigned dpi);

// The scale's step: the least of 1, 2, 5, 10, 20, 50... that reaches `highest` in at most `steps` steps.
unsigned scaleStep(unsigned highest, unsigned steps);

}  // namespace orvanta
