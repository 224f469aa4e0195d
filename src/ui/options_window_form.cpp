/*
 * Holds the Options dialog's controls as a constant table and carries the two reply templates
 * between the settings and the text boxes. loadOptions fills the boxes from the settings, and
 * optionsBoxChanged stores a box's text. Both find the setting through templateIn, so a change set
 * off by loading writes to the setting the text came from.
 */
#include "ui/options_window_form.h"

#include <array>

namespace orvanta {
namespace {

constexpr int kNone = kNoTabStop;

// Control IDs are distinct only within a form: Text1 is 101 here and in the main window, so an ID
// must be looked up in its own form.
constexpr std::array kOptionsControls{
    ControlSpec{kNoRole, "Label1", "Sabered:", {120, 120, 645, 195}, kNone, kAutoSize | kTransparent},
    ControlSpec{OptionsBox::SaberTemplate, "Text1", kDefaultSaberMessage, {960, 120, 3615, 285}, 2},
    ControlSpec{kNoRole, "Label2", "Kicked:", {120, 600, 540, 195}, kNone, kAutoSize | kTransparent},
    ControlSpec{OptionsBox::KickTemplate, "Text2", kDefaultKickMessage, {960, 600, 3615, 285}, 3},
    ControlSpec{kNoRole, "Label3", "%n will be replaced by the persons name that you killed.",
                {120, 1080, 4290, 315}, kNone, kTransparent},
    ControlSpec{kNoRole, "Label4", "%s will be replaced by your total score.", {120, 1320, 4290, 315}, kNone,
                kTransparent},
    ControlSpec{kNoRole, "Label5", "%t will be replaced by the time.", {120, 1560, 4290, 315}, kNone,
                kTransparent},
    ControlSpec{kNoRole, "Label6", "%i will be replaced by the # of times you have killed that person.",
                {120, 1800, 4500, 195}, kNone, kAutoSize | kTransparent},
};

// 4680 by 2055 twips are 312 by 137 pixels at 96 DPI.
const FormSpec kOptionsForm{"Form2", kOptionsWindowClass, "Options", 4680, 2055, kOptionsControls,
                            controlIdWithRole(kOptionsControls, OptionsBox::SaberTemplate)};

constexpr OptionsBox kBoxes[] = {OptionsBox::SaberTemplate, OptionsBox::KickTemplate};

Setting templateIn(OptionsBox box) {
  // Any value but SaberTemplate falls to KickTemplate, so a further box needs its own case here
  // and an entry in kBoxes.
  return box == OptionsBox::SaberTemplate ? Setting::SaberTemplate : Setting::KickTemplate;
}

}  // namespace

const FormSpec& optionsWindowForm() { return kOptionsForm; }

int controlIdOf(OptionsBox box) { return controlIdWithRole(kOptionsControls, box); }

std::optional<OptionsBox> optionsBoxOfControl(int id) { return roleOfControl<OptionsBox>(kOptionsForm, id); }

void loadOptions(Settings& settings, OptionsBoxes& boxes) {
  for (OptionsBox box : kBoxes) boxes.setText(box, settings.text(templateIn(box)));
}

void optionsBoxChanged(OptionsBox box, const OptionsBoxes& boxes, Settings& settings) {
  settings.set(templateIn(box), boxes.text(box));
}

}  // namespace orvanta
