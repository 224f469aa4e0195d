/*
 * Describes the statistics window as constant data: one table row for each control, with its role,
 * name, caption, place in twips, tab order and the way its edges follow the window's growth. The
 * form refers to that table, and the lookups between roles and control ids read it too, so a row's
 * role is what ties a control to the figure it shows or the action it stands for. The list's
 * columns are a second table, compared with the cells of a row at compile time.
 */
#include "ui/statistics_window_form.h"

#include <array>

namespace orvanta {
namespace {

// For controls that Tab passes over, the labels and the chart; the filter, the two buttons and the
// list take 1 to 4.
constexpr int kNone = kNoTabStop;

// The list takes the upper half of the growth, the chart the lower; the buttons keep to the right edge.
constexpr EdgeFollow kWider{0, 0, 100, 0};
// Both side edges move by the whole extra width, so a button keeps its width.
constexpr EdgeFollow kRightEdge{100, 0, 100, 0};
// With 200 pixels more height, the list's bottom and the chart's top both move down 100, so the
// gap between them stays.
constexpr EdgeFollow kUpperHalf{0, 0, 100, 50};
constexpr EdgeFollow kLowerHalf{0, 50, 100, 100};

// The figures in two columns, the all-time ones on the left and tonight's on the right, each value after its
// label; the filter, the buttons, the list and the chart below them.
constexpr std::array kStatisticsControls{
    ControlSpec{kNoRole, "Label1", "In-game name:", {120, 120, 1455, 255}, kNone},
    ControlSpec{StatisticsFigure::PlayerName, "Label2", "", {1620, 120, 7860, 255}, kNone}.following(kWider),
    ControlSpec{StatisticsFigure::NameHint, "Label3", "", {1620, 375, 7860, 255}, kNone}.following(kWider),
    ControlSpec{kNoRole, "Label4", "Total kills:", {120, 720, 1455, 255}, kNone},
    ControlSpec{StatisticsFigure::TotalKills, "Label5", "", {1620, 720, 2880, 255}, kNone},
    ControlSpec{kNoRole, "Label6", "Total deaths:", {120, 975, 1455, 255}, kNone},
    ControlSpec{StatisticsFigure::TotalDeaths, "Label7", "", {1620, 975, 2880, 255}, kNone},
    ControlSpec{kNoRole, "Label8", "Kills per death:", {120, 1230, 1455, 255}, kNone},
    ControlSpec{StatisticsFigure::KillsPerDeath, "Label9", "", {1620, 1230, 2880, 255}, kNone},
    ControlSpec{kNoRole, "Label10", "Game console:", {120, 1485, 1455, 255}, kNone},
    ControlSpec{StatisticsFigure::ConsoleState, "Label11", "", {1620, 1485, 2880, 255}, kNone},
    ControlSpec{kNoRole, "Label12", "Kills tonight:", {4800, 720, 1815, 255}, kNone},
    ControlSpec{StatisticsFigure::SessionKills, "Label13", "", {6660, 720, 2820, 255}, kNone},
    ControlSpec{kNoRole, "Label14", "Deaths tonight:", {4800, 975, 1815, 255}, kNone},
    ControlSpec{StatisticsFigure::SessionDeaths, "Label15", "", {6660, 975, 2820, 255}, kNone},
    ControlSpec{kNoRole, "Label16", "Playing tonight for:", {4800, 1230, 1815, 255}, kNone},
    ControlSpec{StatisticsFigure::SessionDuration, "Label17", "", {6660, 1230, 2820, 255}, kNone},
    ControlSpec{kNoRole, "Label18", "Kills per hour:", {4800, 1485, 1815, 255}, kNone},
    ControlSpec{StatisticsFigure::SessionKillsPerHour, "Label19", "", {6660, 1485, 2820, 255}, kNone},
    ControlSpec{StatisticsFigure::FilesState, "Label20", "", {120, 1800, 9360, 255}, kNone}.following(kWider),
    ControlSpec{kNoRole, "Label21", "Filter:", {120, 2235, 600, 255}, kNone},
    ControlSpec{StatisticsControl::Filter, "Text1", "", {780, 2190, 3240, 300}, 1},
    ControlSpec{StatisticsControl::Copy, "Command1", "Copy", {6960, 2175, 1200, 330}, 2}.following(kRightEdge),
    ControlSpec{StatisticsControl::SaveAs, "Command2", "Save as...", {8280, 2175, 1200, 330}, 3}
        .following(kRightEdge),
    ControlSpec{StatisticsControl::List, "ListView1", "", {120, 2640, 9360, 3480}, 4}.following(kUpperHalf),
    ControlSpec{StatisticsControl::Chart, "Chart1", "", {120, 6240, 9360, 2640}, kNone}.following(kLowerHalf),
};

// The client area, 640 by 600 pixels at 96 DPI, is also the least size the user can give this
// sizable window. The filter box gets the focus first.
const FormSpec kStatisticsForm{"Form3",
                               kStatisticsWindowClass,
                               "Statistics",
                               9600,
                               9000,
                               kStatisticsControls,
                               controlIdWithRole(kStatisticsControls, StatisticsControl::Filter),
                               FormFrame::Sizable};

// The widths add up to 8940 of the list's 9360 twips, which leaves 28 pixels at 96 DPI for the
// borders and a scroll bar.
constexpr std::array kColumns{
    ListColumn{OpponentColumn::Name, 3840, false},
    ListColumn{OpponentColumn::Kills, 1200, true},
    ListColumn{OpponentColumn::Deaths, 1200, true},
    ListColumn{OpponentColumn::Last, 2700, false},
};

// Swapping Kills and Deaths fails in the loop at index 1. Leaving out Last would pass the loop, so
// the count is compared as well.
constexpr bool columnsComeInTheRowsOrder() {
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    if (kColumns[i].column != static_cast<OpponentColumn>(i)) return false;
  }
  return kColumns.size() == kOpponentColumns;
}
static_assert(columnsComeInTheRowsOrder(), "the list shows each cell of a row in its own column, in order");

}  // namespace

const FormSpec& statisticsWindowForm() { return kStatisticsForm; }

// Each figure has one row in the table; a figure added to the enum needs a row of its own to be
// found here.
int controlIdOf(StatisticsFigure figure) { return controlIdWithRole(kStatisticsControls, figure); }
int controlIdOf(StatisticsControl control) { return controlIdWithRole(kStatisticsControls, control); }

std::optional<StatisticsControl> statisticsControlOf(int id) {
  return roleOfControl<StatisticsControl>(kStatisticsForm, id);
}

std::span<const ListColumn> opponentListColumns() { return kColumns; }

}  // namespace orvanta
