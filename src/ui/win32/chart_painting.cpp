/*
 * Paints the chart in two stages: the layout works out where everything goes, then the drawing
 * functions fill and write at those places. The layout measures text through the same memory DC
 * and font that later draw it, so the places fit the text. Coordinates start at 0,0 in the bitmap,
 * and only the final copy uses the control's own position.
 */
#include "ui/win32/chart_painting.h"

#include <string>

#include "ui/day_chart.h"

namespace orvanta {
namespace {

constexpr COLORREF kKillColour = RGB(0x2E, 0x6F, 0xC8);
constexpr COLORREF kDeathColour = RGB(0xD0, 0x45, 0x3A);

// The right and bottom of a RECT lie outside it, so left 10 and width 5 give right 15 and fill
// exactly five pixels.
RECT toRect(const PixelRect& place) {
  return RECT{place.left, place.top, place.left + place.width, place.top + place.height};
}

// DT_NOCLIP shows a text whole even when it is wider than its place; DT_VCENTER needs
// DT_SINGLELINE to work.
void drawLabel(HDC dc, const ChartLabel& label, UINT alignment) {
  RECT place = toRect(label.place);
  DrawTextA(dc, label.text.c_str(), static_cast<int>(label.text.size()), &place,
            alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
}

void fill(HDC dc, const PixelRect& place, HBRUSH brush) {
  const RECT rect = toRect(place);
  FillRect(dc, &rect, brush);
}

void drawScale(HDC dc, const DayChartLayout& chart) {
  const PixelRect& plot = chart.plot;
  for (const ScaleTick& tick : chart.ticks) {
    // The zero line in the text's colour, the others as faint guides.
    const int colour = tick.label.text == "0" ? COLOR_WINDOWTEXT : COLOR_BTNFACE;
    // The system owns this brush, so it is not deleted.
    fill(dc, {plot.left, tick.y, plot.width, 1}, GetSysColorBrush(colour));
    drawLabel(dc, tick.label, DT_RIGHT);
  }
}

// The scale comes first so that the bars cover its lines. The swatches share the bars' brushes, so
// the legend matches them.
void drawChart(HDC dc, const DayChartLayout& chart) {
  drawScale(dc, chart);
  HBRUSH kills = CreateSolidBrush(kKillColour);
  HBRUSH deaths = CreateSolidBrush(kDeathColour);
  for (const PixelRect& bar : chart.killBars) fill(dc, bar, kills);
  for (const PixelRect& bar : chart.deathBars) fill(dc, bar, deaths);
  for (const ChartLabel& label : chart.dayLabels) drawLabel(dc, label, DT_CENTER);
  fill(dc, chart.kills.swatch, kills);
  fill(dc, chart.deaths.swatch, deaths);
  drawLabel(dc, chart.kills.label, DT_LEFT);
  drawLabel(dc, chart.deaths.label, DT_LEFT);
  DeleteObject(kills);
  DeleteObject(deaths);
}

}  // namespace

void paintDayChart(const DRAWITEMSTRUCT& item, std::span<const ChartDay> days, HFONT font, unsigned dpi) {
  const int width = item.rcItem.right - item.rcItem.left;
  const int height = item.rcItem.bottom - item.rcItem.top;
  if (width <= 0 || height <= 0) return;
  HDC memory = CreateCompatibleDC(item.hDC);
  // Made from the control's DC: a new memory DC holds a monochrome bitmap, and one compatible with
  // it would lose the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(item.hDC, width, height);
  HGDIOBJ previousBitmap = SelectObject(memory, bitmap);
  // Selected before any measuring, since the metrics and text widths below are those of the DC's
  // current font.
  HGDIOBJ previousFont = SelectObject(memory, font);
  const RECT whole{0, 0, width, height};
  FillRect(memory, &whole, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(memory, TRANSPARENT);
  SetTextColor(memory, GetSysColor(COLOR_WINDOWTEXT));
  TEXTMETRICA metrics{};
  GetTextMetricsA(memory, &metrics);
  const ChartText text{metrics.tmHeight, [memory](std::string_view shown) {
                         SIZE size{};
                         GetTextExtentPoint32A(memory, shown.data(), static_cast<int>(shown.size()), &size);
                         return static_cast<int>(size.cx);
                       }};
  // 6 pixels at 96 DPI, 9 at 144, kept free on all four sides.
  const int margin = MulDiv(6, static_cast<int>(dpi), 96);
  drawChart(memory, layOutDayChart(days, {margin, margin, width - 2 * margin, height - 2 * margin}, text, dpi));
  BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, memory, 0, 0, SRCCOPY);
  // The caller's font and the bitmap leave the DC first, because a bitmap still selected into a DC
  // can't be deleted.
  SelectObject(memory, previousFont);
  SelectObject(memory, previousBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

}  // namespace orvanta
