#include "ui/form_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/main_window_form.h"
#include "ui/options_window_form.h"

namespace orvanta {
namespace {

const FormSpec* const kForms[] = {&mainWindowForm(), &optionsWindowForm()};

// The focus order follows creation order, so the rows must come in tab order; IDs
// must be unique and stay clear of IDOK and IDCANCEL, which the dialog manager sends.
TEST(MainWindowLayout, RowsComeInFocusOrderWithUniqueIds) {
  for (const FormSpec* form : kForms) {
    SCOPED_TRACE(form->name);
    std::set<int> ids;
    // Starts below zero so that a first tab index of 0 passes; it restarts for each form, as tab
    // order is counted per window.
    int lastTab = -1;
    for (const ControlSpec& control : form->controls) {
      EXPECT_TRUE(ids.insert(control.id).second) << control.name;
      EXPECT_GT(control.id, 2) << control.name;
      const bool takesFocus = control.kind == ControlKind::TextBox || control.kind == ControlKind::Button;
      // Works both ways: a text box or button must have a tab index, and any other control must
      // have kNoTabStop.
      EXPECT_EQ(takesFocus, control.tab != kNoTabStop) << control.name;
      if (takesFocus) {
        EXPECT_GT(control.tab, lastTab) << control.name;
        lastTab = control.tab;
      }
    }
    // Must be fatal, since the next line dereferences the same lookup.
    ASSERT_NE(findControl(*form, form->firstFocusId), nullptr);
    EXPECT_STREQ(findControl(*form, form->firstFocusId)->name, "Text1");
  }
}

// Every control lies either wholly inside the client area or wholly below it, where
// the strip of controls that can't be seen is.
TEST(MainWindowLayout, HiddenStripLiesBelowTheClientArea) {
  const std::set<std::string> hidden = {"Command1", "Command2", "Command3", "Command4", "Text3",
                                        "Text4",    "Frame1",   "Label1",   "Label2",   "Label3",
                                        "Label4",   "Label5",   "Label7",   "Label8"};
  for (const FormSpec* form : kForms) {
    for (const ControlSpec& control : form->controls) {
      SCOPED_TRACE(std::string(form->name) + "." + control.name);
      const TwipsRect r = clientTwips(*form, control);
      if (form == &mainWindowForm() && hidden.count(control.name) != 0) {
        EXPECT_GE(r.top, form->clientHeightTwips);
      } else {
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.left + r.width, form->clientWidthTwips);
        EXPECT_LE(r.top + r.height, form->clientHeightTwips);
      }
    }
  }
  // The kill total's label, Label1, is placed from Frame1's corner.
  const TwipsRect label1 = clientTwips(mainWindowForm(), *findControl(mainWindowForm(), controlIdOf(Field::KillTotal)));
  EXPECT_EQ(label1.left, 7440 + 120);
  EXPECT_EQ(label1.top, 12480 + 165);
}

// A control's name gives its kind and its control ID, which other programs and the tests find it by.
TEST(MainWindowLayout, ControlNamesGiveKindAndId) {
  const struct {
    const char* name;
    ControlKind kind;
    int id;
  } cases[] = {
      {"Text1", ControlKind::TextBox, 101},   {"Text10", ControlKind::TextBox, 110},
      {"Command1", ControlKind::Button, 201}, {"Command16", ControlKind::Button, 216},
      {"Label1", ControlKind::Label, 301},    {"Label13", ControlKind::Label, 313},
      {"Frame1", ControlKind::Frame, 401},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(slotOf(c.name).kind, c.kind) << c.name;
    EXPECT_EQ(slotOf(c.name).id, c.id) << c.name;
  }
  // A name of no kind gives no ID, which the unique IDs above refuse.
  for (const char* name : {"Text", "Text1a", "Picture1", ""}) EXPECT_EQ(slotOf(name).id, 0) << name;
}

// A pixel is 1440 / dpi twips: 15 at 96 DPI, 10 at 144. Each edge is rounded by itself and the
// size is the difference. At 144 DPI, top 1560 gives 156 and bottom 1560 + 5685 = 7245 gives
// 724.5, rounded to 725, so the height is 569. Neighbours that share an edge in twips thus share
// it in pixels.
TEST(MainWindowLayout, TwipsScaleByEdgesAtTheWindowsDpi) {
  struct Case {
    TwipsRect twips;
    unsigned dpi;
    PixelRect pixels;
  };
  const Case cases[] = {
      {{0, 0, 12270, 10320}, 96, {0, 0, 818, 688}},
      {{0, 1560, 12255, 5685}, 96, {0, 104, 817, 379}},
      {{0, 1560, 12255, 5685}, 144, {0, 156, 1226, 569}},  // 1225.5 and 724.5 round up
      {{-360, 12600, 1110, 195}, 144, {-36, 1260, 111, 20}},
      {{3120, 8400, 855, 495}, 120, {260, 700, 71, 41}},  // right and bottom edges 331.25 and 741.25
  };
  for (const Case& c : cases) {
    const PixelRect p = toPixels(c.twips, c.dpi);
    EXPECT_EQ(p.left, c.pixels.left);
    EXPECT_EQ(p.top, c.pixels.top);
    EXPECT_EQ(p.width, c.pixels.width) << c.twips.width << " at " << c.dpi;
    EXPECT_EQ(p.height, c.pixels.height) << c.twips.height << " at " << c.dpi;
  }
  // The results fit size * dpi / 7200, as for hundredths of a point: 825 * 96 / 7200 = 11. The
  // minus sign is the Windows convention for character height rather than cell height.
  EXPECT_EQ(fontHeightPixels(825, 96), -11);
  EXPECT_EQ(fontHeightPixels(975, 96), -13);
  EXPECT_EQ(fontHeightPixels(800, 144), -16);
}

TEST(MainWindowLayout, EveryFieldHasItsControl) {
  const Field fields[] = {Field::ConsoleLog, Field::CurrentLine, Field::PlayerName,  Field::RefreshMs,  Field::ChatText,
                          Field::Gravity, Field::Speed, Field::AdminPassword,  Field::PlayerToKick,  Field::ConsoleCommand,
                          Field::KillTotal, Field::SaberTemplate, Field::KickTemplate};
  for (Field field : fields) {
    const ControlSpec* control = findControl(mainWindowForm(), controlIdOf(field));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(fieldOfControl(control->id), field) << control->name;
  }
  EXPECT_EQ(fieldOfControl(controlIdOf(Button::Say)), std::nullopt);
}

}  // namespace
}  // namespace orvanta
