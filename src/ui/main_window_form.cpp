/*
 * Holds the main window as constant tables and answers lookups on them. One table lays out the
 * controls, a second pairs fields with the controls that hold them, and a third says what a click
 * on a button does. Control IDs join the three, so an ID must agree between a control's layout row
 * and its field or action row. The lookups scan from the top and return the first match. The
 * tables never change at run time, so a reference or pointer handed out stays valid while the
 * program runs.
 */
#include "ui/main_window_form.h"

#include <array>

#include "vocabulary/settings.h"

namespace orvanta {
namespace {

using K = ControlKind;
using F = ControlFont;
// Fills the tab column of labels and the frame. The numbers in the other rows rise down the table
// but leave gaps, as in 5, 8, 13, 16; a new control that takes the focus has to go in the row
// where its number fits.
constexpr int kNone = kNoTabStop;

// Rows in creation order. The controls that take the focus come in the order of
// their tab numbers, since the focus order follows creation; each label comes just
// before the control it names. Label1 is created before Frame1 so that it lies above
// the frame it sits in.
constexpr std::array kMainControls{
    ControlSpec{"Text1", textId(1), K::TextBox, "", {0, 0, 12255, 1575}, 0,
                kMultiLine | kVerticalScrollBar | kReadOnly},
    ControlSpec{"Command2", commandId(2), K::Button, "Command2", {4920, 12720, 1695, 255}, 1},
    ControlSpec{"Command4", commandId(4), K::Button, "Command4", {6120, 12480, 735, 195}, 2},
    // The current line, one line: no scroll bar, since under Wine every change of a box redraws its scroll bar,
    // which costs far more than the change itself.
    ControlSpec{"Text2", textId(2), K::TextBox, "", {0, 1560, 12255, 5685}, 3, kMultiLine | kReadOnly},
    ControlSpec{"Command3", commandId(3), K::Button, "Command3", {5040, 12720, 855, 255}, 4},
    ControlSpec{"Label2", labelId(2), K::Label, "In Game Name:", {-360, 12600, 1110, 195}, kNone,
                kAutoSize | kTransparent},
    ControlSpec{"Label5", labelId(5), K::Label, "(exact)", {-120, 12735, 480, 195}, kNone,
                kAutoSize | kTransparent},
    ControlSpec{"Text3", textId(3), K::TextBox, kInitialName, {840, 12600, 1575, 285}, 5},
    ControlSpec{"Label3", labelId(3), K::Label, "Refresh rate:", {8640, 12480, 915, 195}, kNone,
                kAutoSize},
    ControlSpec{"Label4", labelId(4), K::Label, "m/s", {9000, 12600, 270, 195}, kNone,
                kAutoSize | kTransparent},
    ControlSpec{"Text4", textId(4), K::TextBox, kInitialRefresh, {9600, 12480, 375, 285}, 8},
    ControlSpec{"Label1", labelId(1), K::Label, kInitialKillTotal, {120, 165, 90, 195}, kNone,
                kAutoSize | kTransparent, F::Default, frameId(1)},
    ControlSpec{"Frame1", frameId(1), K::Frame, "Kills", {7440, 12480, 975, 425}, kNone,
                kCaptionTextBackground},
    ControlSpec{"Command1", commandId(1), K::Button, "Options", {7560, 12840, 1575, 255}, 13},
    ControlSpec{"Label7", labelId(7), K::Label, kInitialTemplate, {600, 13080, 3015, 255}, kNone},
    ControlSpec{"Label8", labelId(8), K::Label, kInitialTemplate, {600, 13560, 3135, 255}, kNone},
    ControlSpec{"Text5", textId(5), K::TextBox, "", {0, 7320, 10215, 975}, 16,
                kMultiLine | kVerticalScrollBar},
    ControlSpec{"Command5", commandId(5), K::Button, "Say", {10320, 7320, 1815, 975}, 17,
                kDefaultButton, F::Arial975Bold},
    ControlSpec{"Label6", labelId(6), K::Label, "Normal Chat:", {120, 8520, 975, 255}, kNone},
    ControlSpec{"Command6", commandId(6), K::Button, "-= LOL =-", {1200, 8400, 855, 495}, 18},
    ControlSpec{"Command7", commandId(7), K::Button, "Stop Laming!", {2160, 8400, 855, 495}, 19},
    ControlSpec{"Command8", commandId(8), K::Button, "Please Stop that!", {3120, 8400, 855, 495}, 20},
    ControlSpec{"Label9", labelId(9), K::Label, "Warnings:", {4080, 8520, 735, 255}, kNone},
    ControlSpec{"Command10", commandId(10), K::Button, "Kick Warning", {4920, 8400, 975, 495}, 23, 0,
                F::MsSansSerif825Bold},
    ControlSpec{"Command9", commandId(9), K::Button, "Ban Warning", {6000, 8400, 975, 495}, 24, 0,
                F::Arial825Bold},
    ControlSpec{"Label10", labelId(10), K::Label, "Admin Tools:", {7080, 8520, 975, 255}, kNone},
    ControlSpec{"Text6", textId(6), K::TextBox, "Gravity", {8160, 8520, 735, 285}, 26},
    ControlSpec{"Command11", commandId(11), K::Button, "OK", {9000, 8520, 495, 255}, 27},
    ControlSpec{"Text7", textId(7), K::TextBox, "Speed", {9840, 8520, 735, 285}, 28},
    ControlSpec{"Command12", commandId(12), K::Button, "OK", {10680, 8520, 495, 255}, 29},
    ControlSpec{"Label11", labelId(11), K::Label, "Academy Mod:", {120, 9000, 1095, 255}, kNone},
    ControlSpec{"Text8", textId(8), K::TextBox, "password", {1320, 9000, 1215, 285}, 31, kPassword},
    ControlSpec{"Command13", commandId(13), K::Button, "Login", {2640, 9000, 615, 255}, 32},
    ControlSpec{"Command14", commandId(14), K::Button, "Logout", {2640, 9240, 615, 255}, 33},
    ControlSpec{"Text9", textId(9), K::TextBox, "Player to kick", {3360, 9000, 1335, 285}, 34},
    ControlSpec{"Command15", commandId(15), K::Button, "Kick", {4800, 9000, 495, 255}, 35},
    ControlSpec{"Label12", labelId(12), K::Label, "Console:", {120, 9600, 735, 255}, kNone},
    ControlSpec{"Label13", labelId(13), K::Label, "(for all the other Commands)", {960, 9600, 2055, 255},
                kNone},
    ControlSpec{"Text10", textId(10), K::TextBox, "", {120, 9960, 11535, 285}, 37},
    ControlSpec{"Command16", commandId(16), K::Button, "OK", {11760, 9960, 495, 255}, 38},
};

// The client area is 10320 twips high, and Text10 and Command16 end just inside it at 9960 + 285 =
// 10245 and 9960 + 255 = 10215. Rows placed at 12480 or lower start below that edge, yet some of
// them still hold fields, such as Text3 for the player name and Label1 for the kill total, so
// being out of view does not make a row unneeded.
const FormSpec kMainForm{"Form1", kMainWindowClass, "Vexdal's Orvanta for Academy Mod v1.6", 12270, 10320,
                         kMainControls, textId(1)};

// One row serves both directions, field to control and control to field.
struct FieldControl {
  Field field;
  int id;
};

// A field or an ID may appear only once: with a duplicate, the later row would never be found in
// that direction. Labels stand here beside text boxes because a caption can hold a field too, as
// 307 does for the saber template.
constexpr std::array kFieldControls{
    FieldControl{Field::ConsoleLog, textId(1)},   FieldControl{Field::CurrentLine, textId(2)},
    FieldControl{Field::PlayerName, textId(3)},   FieldControl{Field::RefreshMs, textId(4)},
    FieldControl{Field::ChatText, textId(5)},   FieldControl{Field::Gravity, textId(6)},
    FieldControl{Field::Speed, textId(7)},   FieldControl{Field::AdminPassword, textId(8)},
    FieldControl{Field::PlayerToKick, textId(9)},   FieldControl{Field::ConsoleCommand, textId(10)},
    FieldControl{Field::KillTotal, labelId(1)}, FieldControl{Field::SaberTemplate, labelId(7)},
    FieldControl{Field::KickTemplate, labelId(8)},
};

using B = ButtonKind;

// A prefix that is followed by a box's text ends in a space, since the two are joined to make the
// line: with 800 in Text6, Command11 gives "g_gravity 800". The chat, kick and console boxes are
// emptied once their line was submitted, while gravity and speed keep their values. Rows go by
// command number, not by place on the form, where Command10 stands before Command9.
constexpr std::array kButtonActions{
    ButtonAction{commandId(1), B::OpenOptions},
    ButtonAction{commandId(2), B::Nothing},
    ButtonAction{commandId(3), B::CopySpan},
    ButtonAction{commandId(4), B::CopyNewestLine},
    ButtonAction{commandId(5), B::TypeLine, "say ", Field::ChatText, true},
    ButtonAction{commandId(6), B::TypeLine, "say ^1-= ^5LOL ^1=-"},
    ButtonAction{commandId(7), B::TypeLine, "say ^1Stop ^4Laming!"},
    ButtonAction{commandId(8), B::TypeLine, "say ^1Please ^5stop that!"},
    ButtonAction{commandId(9), B::TypeLine, "say ^1Stop it! Or You'll get banned till You're dead!"},
    ButtonAction{commandId(10), B::TypeLine, "say ^1Stop it! Or feel the nose of my boots!"},
    ButtonAction{commandId(11), B::TypeLine, "g_gravity ", Field::Gravity},
    ButtonAction{commandId(12), B::TypeLine, "g_speed ", Field::Speed},
    ButtonAction{commandId(13), B::TypeLine, "amlogin ", Field::AdminPassword},  // the password stays for the next log-in
    ButtonAction{commandId(14), B::TypeLine, "logout"},
    ButtonAction{commandId(15), B::TypeLine, "amkick ", Field::PlayerToKick, true},
    ButtonAction{commandId(16), B::TypeLine, "", Field::ConsoleCommand, true},
};

// Runs at compile time and rejects a row that sets emptiesBox but names no box, for example a
// "logout" row with the flag turned on. The reverse is allowed: a row with a box and no flag
// leaves the text in place.
constexpr bool onlyBoxesAreEmptied() {
  for (const ButtonAction& action : kButtonActions) {
    if (action.emptiesBox && !action.box) return false;
  }
  return true;
}
static_assert(onlyBoxesAreEmptied(), "only a button with a box can empty it");

}  // namespace

const FormSpec& mainWindowForm() { return kMainForm; }

// A button that does nothing still has a row, so 202 gives a pointer whose kind is Nothing, while
// nullptr means that the ID is not in the table, as for the text box 105. Callers have to tell
// these two cases apart.
const ButtonAction* buttonActionOf(int controlId) {
  for (const ButtonAction& action : kButtonActions) {
    if (action.controlId == controlId) return &action;
  }
  return nullptr;
}

// A new Field value needs a row in kFieldControls, or this falls through to 0, which no control of
// the form uses as its ID.
int controlIdOf(Field field) {
  for (const FieldControl& entry : kFieldControls) {
    if (entry.field == field) return entry.id;
  }
  return 0;  // not reached: every Field has a row above
}

// The inverse of controlIdOf: 103 gives PlayerName. Buttons, the frame and labels that only name
// another control give nullopt, as 302 does.
std::optional<Field> fieldOfControl(int id) {
  for (const FieldControl& entry : kFieldControls) {
    if (entry.id == id) return entry.field;
  }
  return std::nullopt;
}

}  // namespace orvanta
