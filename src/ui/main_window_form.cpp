/*
 * Holds the main window's controls and the buttons' actions as two constant tables and answers
 * look-ups between roles, control IDs and actions. A control ID becomes a Button through
 * buttonOfControl, and buttonActionOf gives that button's row. The two tables must agree with each
 * other and with the values of the Button enum; static_asserts check this at compile time, which
 * is why the look-up by enum value can do without a search at run time.
 */
#include "ui/main_window_form.h"

#include <array>
#include <cstddef>
#include <variant>

#include "vocabulary/settings.h"

namespace orvanta {
namespace {

constexpr int kNone = kNoTabStop;

// Rows in creation order. The controls that take the focus come in the order of
// their tab numbers, since the focus order follows creation; each label comes just
// before the control it names. Label1 is created before Frame1 so that it lies above
// the frame it sits in.
constexpr std::array kMainControls{
    ControlSpec{Field::ConsoleLog, "Text1", "", {0, 0, 12255, 1575}, 0, kMultiLine | kVerticalScrollBar | kReadOnly},
    ControlSpec{Button::Placeholder, "Command2", "Command2", {4920, 12720, 1695, 255}, 1},
    ControlSpec{Button::CopyNewestLine, "Command4", "Command4", {6120, 12480, 735, 195}, 2},
    // The current line, one line: no scroll bar, since under Wine every change of a box redraws its scroll bar,
    // which costs far more than the change itself.
    ControlSpec{Field::CurrentLine, "Text2", "", {0, 1560, 12255, 5685}, 3, kMultiLine | kReadOnly},
    ControlSpec{Button::CopyLogSpan, "Command3", "Command3", {5040, 12720, 855, 255}, 4},
    ControlSpec{kNoRole, "Label2", "In Game Name:", {-360, 12600, 1110, 195}, kNone, kAutoSize | kTransparent},
    ControlSpec{kNoRole, "Label5", "(exact)", {-120, 12735, 480, 195}, kNone, kAutoSize | kTransparent},
    ControlSpec{Field::PlayerName, "Text3", kInitialName, {840, 12600, 1575, 285}, 5},
    ControlSpec{kNoRole, "Label3", "Refresh rate:", {8640, 12480, 915, 195}, kNone, kAutoSize},
    ControlSpec{kNoRole, "Label4", "m/s", {9000, 12600, 270, 195}, kNone, kAutoSize | kTransparent},
    ControlSpec{Field::RefreshMs, "Text4", kInitialRefresh, {9600, 12480, 375, 285}, 8},
    ControlSpec{Field::KillTotal, "Label1", kInitialKillTotal, {120, 165, 90, 195}, kNone,
                kAutoSize | kTransparent, ControlFont::Default, "Frame1"},
    ControlSpec{kNoRole, "Frame1", "Kills", {7440, 12480, 975, 425}, kNone, kCaptionTextBackground},
    ControlSpec{Button::Options, "Command1", "Options", {7560, 12840, 1575, 255}, 13},
    ControlSpec{Field::SaberTemplate, "Label7", kInitialTemplate, {600, 13080, 3015, 255}, kNone},
    ControlSpec{Field::KickTemplate, "Label8", kInitialTemplate, {600, 13560, 3135, 255}, kNone},
    ControlSpec{Field::ChatText, "Text5", "", {0, 7320, 10215, 975}, 16, kMultiLine | kVerticalScrollBar},
    ControlSpec{Button::Say, "Command5", "Say", {10320, 7320, 1815, 975}, 17,
                kDefaultButton, ControlFont::Arial975Bold},
    ControlSpec{kNoRole, "Label6", "Normal Chat:", {120, 8520, 975, 255}, kNone},
    ControlSpec{Button::Lol, "Command6", "-= LOL =-", {1200, 8400, 855, 495}, 18},
    ControlSpec{Button::StopLaming, "Command7", "Stop Laming!", {2160, 8400, 855, 495}, 19},
    ControlSpec{Button::PleaseStop, "Command8", "Please Stop that!", {3120, 8400, 855, 495}, 20},
    ControlSpec{kNoRole, "Label9", "Warnings:", {4080, 8520, 735, 255}, kNone},
    ControlSpec{Button::KickWarning, "Command10", "Kick Warning", {4920, 8400, 975, 495}, 23, 0,
                ControlFont::MsSansSerif825Bold},
    ControlSpec{Button::BanWarning, "Command9", "Ban Warning", {6000, 8400, 975, 495}, 24, 0,
                ControlFont::Arial825Bold},
    ControlSpec{kNoRole, "Label10", "Admin Tools:", {7080, 8520, 975, 255}, kNone},
    ControlSpec{Field::Gravity, "Text6", "Gravity", {8160, 8520, 735, 285}, 26},
    ControlSpec{Button::SetGravity, "Command11", "OK", {9000, 8520, 495, 255}, 27},
    ControlSpec{Field::Speed, "Text7", "Speed", {9840, 8520, 735, 285}, 28},
    ControlSpec{Button::SetSpeed, "Command12", "OK", {10680, 8520, 495, 255}, 29},
    ControlSpec{kNoRole, "Label11", "Academy Mod:", {120, 9000, 1095, 255}, kNone},
    ControlSpec{Field::AdminPassword, "Text8", "password", {1320, 9000, 1215, 285}, 31, kPassword},
    ControlSpec{Button::Login, "Command13", "Login", {2640, 9000, 615, 255}, 32},
    ControlSpec{Button::Logout, "Command14", "Logout", {2640, 9240, 615, 255}, 33},
    ControlSpec{Field::PlayerToKick, "Text9", "Player to kick", {3360, 9000, 1335, 285}, 34},
    ControlSpec{Button::Kick, "Command15", "Kick", {4800, 9000, 495, 255}, 35},
    ControlSpec{kNoRole, "Label12", "Console:", {120, 9600, 735, 255}, kNone},
    ControlSpec{kNoRole, "Label13", "(for all the other Commands)", {960, 9600, 2055, 255}, kNone},
    ControlSpec{Field::ConsoleCommand, "Text10", "", {120, 9960, 11535, 285}, 37},
    ControlSpec{Button::RunCommand, "Command16", "OK", {11760, 9960, 495, 255}, 38},
};

// The client area is 818 by 688 pixels at 96 DPI. Rows whose top lies beyond 10320 twips, such as
// Command2 at 12720, are therefore placed below its lower edge. The form refers to kMainControls
// through a span, so the table has to live as long as the form does. The first focus goes to
// Text1, ID 101.
const FormSpec kMainForm{"Form1", kMainWindowClass, "Vexdal's Orvanta for Academy Mod v1.6", 12270, 10320,
                         kMainControls, controlIdWithRole(kMainControls, Field::ConsoleLog)};

// In the order of the Button roles, one row for each.
constexpr std::array kButtonActions{
    ButtonAction{Button::Options, ButtonKind::OpenOptions},
    ButtonAction{Button::Placeholder, ButtonKind::Nothing},
    ButtonAction{Button::CopyLogSpan, ButtonKind::CopySpan},
    ButtonAction{Button::CopyNewestLine, ButtonKind::CopyNewestLine},
    ButtonAction{Button::Say, ButtonKind::TypeLine, "say ", Field::ChatText, true},
    ButtonAction{Button::Lol, ButtonKind::TypeLine, "say ^1-= ^5LOL ^1=-"},
    ButtonAction{Button::StopLaming, ButtonKind::TypeLine, "say ^1Stop ^4Laming!"},
    ButtonAction{Button::PleaseStop, ButtonKind::TypeLine, "say ^1Please ^5stop that!"},
    ButtonAction{Button::BanWarning, ButtonKind::TypeLine, "say ^1Stop it! Or You'll get banned till You're dead!"},
    ButtonAction{Button::KickWarning, ButtonKind::TypeLine, "say ^1Stop it! Or feel the nose of my boots!"},
    ButtonAction{Button::SetGravity, ButtonKind::TypeLine, "g_gravity ", Field::Gravity},
    ButtonAction{Button::SetSpeed, ButtonKind::TypeLine, "g_speed ", Field::Speed},
    // The password stays for the next log-in.
    ButtonAction{Button::Login, ButtonKind::TypeLine, "amlogin ", Field::AdminPassword},
    ButtonAction{Button::Logout, ButtonKind::TypeLine, "logout"},
    ButtonAction{Button::Kick, ButtonKind::TypeLine, "amkick ", Field::PlayerToKick, true},
    ButtonAction{Button::RunCommand, ButtonKind::TypeLine, "", Field::ConsoleCommand, true},
};

// Runs at compile time over both tables, so a button added to just one of them, or a row put in
// the wrong position, stops the build. It starts from the tables and not from the enum: a new
// Button value needs both a control and a row before buttonActionOf may be called with it.
constexpr bool everyButtonHasItsControlAndItsRow() {
  std::size_t buttons = 0;
  for (const ControlSpec& control : kMainControls) {
    if (control.kind != ControlKind::Button) continue;
    // A control of kind Button with kNoRole or a Field as its role would have an ID for which
    // buttonOfControl returns nothing, so it is refused here.
    if (!std::holds_alternative<Button>(control.role)) return false;
    ++buttons;
  }
  for (std::size_t row = 0; row < kButtonActions.size(); ++row) {
    const Button button = kButtonActions[row].button;
    // Row n must hold the role whose value is n, since that value is the index buttonActionOf
    // uses. An ID of 0 means that no control has the role, so the row would describe a button that
    // the window does not have.
    if (button != static_cast<Button>(row) || controlIdWithRole(kMainControls, button) == 0) return false;
  }
  // Comparing the counts catches what the loops let through: if a second button control repeated
  // the role of another, both loops would pass, but there would be 17 controls for 16 rows.
  return buttons == kButtonActions.size();
}
// buttonActionOf looks a button's row up by its place.
static_assert(everyButtonHasItsControlAndItsRow(), "each button has one control and one row, in the roles' order");

// A row that sets emptiesBox without naming a box would have no field to empty. The reverse is
// allowed: the gravity, speed and password rows name a box and leave its text in place.
constexpr bool onlyBoxesAreEmptied() {
  for (const ButtonAction& action : kButtonActions) {
    if (action.emptiesBox && !action.box) return false;
  }
  return true;
}
static_assert(onlyBoxesAreEmptied(), "only a button with a box can empty it");

}  // namespace

// The form is a constant with static storage, so the reference stays valid while the program runs.
const FormSpec& mainWindowForm() { return kMainForm; }

// There is no bounds check: the value must be that of a role with a row in kButtonActions. The
// reference points into the constant table and need not be copied to be kept.
const ButtonAction& buttonActionOf(Button button) { return kButtonActions[static_cast<std::size_t>(button)]; }

// Every button has its control (the static_assert above), and every field (the layout test).
int controlIdOf(Field field) { return controlIdWithRole(kMainControls, field); }
// The ID comes from the control's name, not from the enum value: Button::Options sits on Command1,
// so its ID is 200 + 1 = 201.
int controlIdOf(Button button) { return controlIdWithRole(kMainControls, button); }

// The result is empty for an unknown ID and also for a control with another sort of role. 101
// gives Field::ConsoleLog and 301, a label, gives Field::KillTotal, but 201 is a button and gives
// nothing.
std::optional<Field> fieldOfControl(int id) { return roleOfControl<Field>(kMainForm, id); }
// The counterpart for buttons: 202 gives Button::Placeholder, while 101 belongs to a field and
// gives nothing.
std::optional<Button> buttonOfControl(int id) { return roleOfControl<Button>(kMainForm, id); }

}  // namespace orvanta
