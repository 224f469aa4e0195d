#include "ui/day_chart.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace orvanta {
namespace {

// The least scale the chart shows, so that an empty chart or one of few kills still has steps to read.
constexpr unsigned kLeastScaleTop = 5;

// A length drawn for 96 DPI, at dpi.
int scaled(int pixelsAt96, unsigned dpi) {
  return static_cast<int>((pixelsAt96 * static_cast<long long>(dpi) + 48) / 96);
}

int bottomOf(const PixelRect& rect) { return rect.top + rect.height; }
int rightOf(const PixelRect& rect) { return rect.left + rect.width; }

// The row of pixels that a value reaches on the scale.
int heightOf(unsigned value, unsigned scaleTop, const PixelRect& plot) {
  return static_cast<int>((static_cast<std::uint64_t>(value) * plot.height + scaleTop / 2) / scaleTop);
}

PixelRect bar(int left, int right, unsigned value, unsigned scaleTop, const PixelRect& plot) {
  const int height = heightOf(value, scaleTop, plot);
  return {left, bottomOf(plot) - height, right - left, height};
}

// The legend in the top right corner: a swatch and its word, for kills, then for deaths.
void layOutLegend(DayChartLayout& chart, const PixelRect& area, const ChartText& text, int gap) {
  const int swatch = std::max(1, text.height * 2 / 3);
  const int swatchTop = area.top + (text.height - swatch) / 2;
  const auto entry = [&](const char* word, int right) {
    const int width = text.width(word);
    const int left = right - width - gap - swatch;
    return LegendEntry{{left, swatchTop, swatch, swatch}, {{left + swatch + gap, area.top, width, text.height}, word}};
  };
  chart.deaths = entry("Deaths", rightOf(area) - gap);
  chart.kills = entry("Kills", chart.deaths.swatch.left - 3 * gap);
}

void layOutScale(DayChartLayout& chart, const ChartText& text, unsigned step, int labelWidth, int labelLeft) {
  for (unsigned value = 0; value <= chart.scaleTop; value += step) {
    const int y = bottomOf(chart.plot) - heightOf(value, chart.scaleTop, chart.plot);
    chart.ticks.push_back({y, {{labelLeft, y - text.height / 2, labelWidth, text.height}, std::to_string(value)}});
  }
}

// Each day's label under its bars, from today backwards, where it leaves a gap to the one after it.
void layOutDayLabels(DayChartLayout& chart, std::span<const ChartDay> days, const ChartText& text, int gap) {
  int nextLeft = INT_MAX;
  for (std::size_t i = days.size(); i-- > 0;) {
    const PixelRect& kills = chart.killBars[i];
    const PixelRect& deaths = chart.deathBars[i];
    const int centre = (kills.left + rightOf(deaths)) / 2;
    const int width = text.width(days[i].label);
    const PixelRect place{centre - width / 2, bottomOf(chart.plot) + gap / 2, width, text.height};
    if (rightOf(place) + gap > nextLeft) continue;
    chart.dayLabels.push_back({place, days[i].label});
    nextLeft = place.left;
  }
  std::reverse(chart.dayLabels.begin(), chart.dayLabels.end());
}

void layOutBars(DayChartLayout& chart, std::span<const ChartDay> days) {
  const PixelRect& plot = chart.plot;
  const long long count = static_cast<long long>(days.size());
  for (long long i = 0; i < count; ++i) {
    const int left = plot.left + static_cast<int>(i * plot.width / count);
    const int right = plot.left + static_cast<int>((i + 1) * plot.width / count);
    const int margin = std::max(1, (right - left) / 6);
    const int middle = (left + right) / 2;
    const ChartDay& day = days[static_cast<std::size_t>(i)];
    chart.killBars.push_back(bar(left + margin, middle, day.kills, chart.scaleTop, plot));
    chart.deathBars.push_back(bar(middle, std::max(middle, right - margin), day.deaths, chart.scaleTop, plot));
  }
}

unsigned highestOf(std::span<const ChartDay> days) {
  unsigned highest = 0;
  for (const ChartDay& day : days) highest = std::max({highest, day.kills, day.deaths});
  return highest;
}

}  // namespace

unsigned scaleStep(unsigned highest, unsigned steps) {
  steps = std::max(steps, 1u);
  for (std::uint64_t magnitude = 1;; magnitude *= 10) {
    for (std::uint64_t factor : {1, 2, 5}) {
      const std::uint64_t step = factor * magnitude;
      if ((highest + step - 1) / step <= steps) return static_cast<unsigned>(std::min<std::uint64_t>(step, UINT_MAX));
    }
  }
}

DayChartLayout layOutDayChart(std::span<const ChartDay> days, const PixelRect& area, const ChartText& text,
                              unsigned dpi) {
  DayChartLayout chart;
  const int gap = std::max(1, scaled(4, dpi));
  layOutLegend(chart, area, text, gap);
  // The plot leaves room above for the legend and the top label's upper half, below for the days' labels.
  const int top = area.top + text.height + gap + text.height / 2;
  const int bottom = bottomOf(area) - text.height - gap;
  const int height = std::max(1, bottom - top);
  // As many steps as labels fit above each other with a line's room between them.
  const unsigned steps = static_cast<unsigned>(std::max(1, height / std::max(1, 2 * text.height)));
  const unsigned highest = std::max(highestOf(days), kLeastScaleTop);
  const unsigned step = scaleStep(highest, steps);
  chart.scaleTop = (highest + step - 1) / step * step;
  const int labelWidth = text.width(std::to_string(chart.scaleTop));
  const int left = area.left + labelWidth + gap;
  chart.plot = {left, top, std::max(1, rightOf(area) - gap - left), height};
  layOutScale(chart, text, step, labelWidth, area.left);
  layOutBars(chart, days);
  layOutDayLabels(chart, days, text, gap);
  return chart;
}

}  // namespace orvanta
