#pragma once
// The statistics window (form "Form3") as data: the labels of its figures, the filter box, the list of opponents
// and its columns, the chart and the two export buttons, each following the window's size as its row says.

#include <optional>
#include <span>

#include "ui/control_roles.h"
#include "ui/form_layout.h"
#include "ui/statistics_source.h"

namespace orvanta {

inline constexpr const char* kStatisticsWindowClass = "Orvanta.Statistics";
// While the window is shown it reads its source again this often.
inline constexpr unsigned kStatisticsTimerId = 1;
inline constexpr unsigned kStatisticsRefreshMs = 1000;

const FormSpec& statisticsWindowForm();

int controlIdOf(StatisticsFigure figure);
int controlIdOf(StatisticsControl control);
std::optional<StatisticsControl> statisticsControlOf(int id);

struct ListColumn {
  OpponentColumn column;
  int widthTwips;
  bool rightAligned;
};

// In the list's order, one for each column of OpponentRow.
std::span<const ListColumn> opponentListColumns();

}  // namespace orvanta
