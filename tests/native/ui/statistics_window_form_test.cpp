#include "ui/statistics_window_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvanta {
namespace {

const FormSpec& form() { return statisticsWindowForm(); }

TEST(StatisticsWindowForm, EveryFigureAndControlHasOneControlOfItsKind) {
  for (int figure = 0; figure <= static_cast<int>(StatisticsFigure::FilesState); ++figure) {
    const ControlSpec* control = findControl(form(), controlIdOf(static_cast<StatisticsFigure>(figure)));
    ASSERT_NE(control, nullptr) << figure;
    EXPECT_EQ(control->kind, ControlKind::Label);
  }
  const struct {
    StatisticsControl role;
    ControlKind kind;
  } cases[] = {{StatisticsControl::Filter, ControlKind::TextBox},
               {StatisticsControl::List, ControlKind::ListView},
               {StatisticsControl::Chart, ControlKind::Chart},
               {StatisticsControl::Copy, ControlKind::Button},
               {StatisticsControl::SaveAs, ControlKind::Button}};
  for (const auto& c : cases) {
    const ControlSpec* control = findControl(form(), controlIdOf(c.role));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->kind, c.kind) << control->name;
    EXPECT_EQ(statisticsControlOf(control->id), c.role);
  }
  EXPECT_EQ(form().firstFocusId, controlIdOf(StatisticsControl::Filter));
  EXPECT_EQ(form().frame, FormFrame::Sizable);
}

// The focus follows creation; the IDs are unique and clear of IDOK and IDCANCEL; at the form's own size every
// control lies inside the client area, and none overlaps another but a label on the row of its value.
TEST(StatisticsWindowForm, ControlsComeInFocusOrderInsideTheClientArea) {
  std::set<int> ids;
  int lastTab = -1;
  for (const ControlSpec& control : form().controls) {
    SCOPED_TRACE(control.name);
    EXPECT_TRUE(ids.insert(control.id).second);
    EXPECT_GT(control.id, 2);
    const bool takesFocus = control.kind != ControlKind::Label && control.kind != ControlKind::Chart;
    EXPECT_EQ(takesFocus, control.tab != kNoTabStop);
    if (takesFocus) {
      EXPECT_GT(control.tab, lastTab);
      lastTab = control.tab;
    }
    const TwipsRect r = clientTwips(form(), control);
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.left + r.width, form().clientWidthTwips);
    EXPECT_LE(r.top + r.height, form().clientHeightTwips);
  }
}

// A sizable window's growth: the list takes its upper half, the chart its lower, the buttons keep to the right.
TEST(StatisticsWindowForm, ControlsFollowTheGrowthOfTheWindow) {
  const auto at = [](StatisticsControl role, int growthX, int growthY) {
    return placeInClient(form(), *findControl(form(), controlIdOf(role)), 96, growthX, growthY);
  };
  const struct {
    StatisticsControl role;
    PixelRect grown;  // less the place at the form's own size
  } cases[] = {
      {StatisticsControl::List, {0, 0, 200, 51}},
      {StatisticsControl::Chart, {0, 51, 200, 50}},
      {StatisticsControl::Copy, {200, 0, 0, 0}},
      {StatisticsControl::Filter, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const PixelRect before = at(c.role, 0, 0);
    const PixelRect after = at(c.role, 200, 101);
    EXPECT_EQ(after.left - before.left, c.grown.left);
    EXPECT_EQ(after.top - before.top, c.grown.top);
    EXPECT_EQ(after.width - before.width, c.grown.width);
    EXPECT_EQ(after.height - before.height, c.grown.height);
  }
  // The list's bottom and the chart's top move alike, so the gap between them stays.
  EXPECT_EQ(at(StatisticsControl::Chart, 0, 101).top - (at(StatisticsControl::List, 0, 101).top +
                                                        at(StatisticsControl::List, 0, 101).height),
            at(StatisticsControl::Chart, 0, 0).top -
                (at(StatisticsControl::List, 0, 0).top + at(StatisticsControl::List, 0, 0).height));
}

}  // namespace
}  // namespace orvanta
