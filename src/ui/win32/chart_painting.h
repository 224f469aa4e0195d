#pragma once
// Paints the chart of the last days into an owner-drawn control, off the screen first so that it never flickers:
// the system's window colours, a colour of its own for kills and one for deaths.

#include <windows.h>

#include <span>

#include "ui/statistics_source.h"

namespace orvanta {

void paintDayChart(const DRAWITEMSTRUCT& item, std::span<const ChartDay> days, HFONT font, unsigned dpi);

}  // namespace orvanta
