/*
 * Describes the Options dialog as a table and ties its two boxes to the stored reply templates.
 * Loading passes each template from the settings to its box, and a change passes the box's text
 * back to the settings. The second path also runs inside the first, because setting a box's text
 * triggers its change.
 */
#include "ui/options_window_form.h"

#include <array>


namespace orvanta {
namespace {

using K = ControlKind;
constexpr int kNone = kNoTabStop;

// Label3 ends at 1080 + 315 = 1395, past the top of Label4 at 1320, and the next two labels
// overlap in the same way. They are transparent, so one does not blot out its neighbour's caption.
constexpr std::array kOptionsControls{
    ControlSpec{"Label1", labelId(1), K::Label, "Sabered:", {120, 120, 645, 195}, kNone,
                kAutoSize | kTransparent},
    ControlSpec{"Text1", textId(1), K::TextBox, kDefaultSaberMessage, {960, 120, 3615, 285}, 2},
    ControlSpec{"Label2", labelId(2), K::Label, "Kicked:", {120, 600, 540, 195}, kNone,
                kAutoSize | kTransparent},
    ControlSpec{"Text2", textId(2), K::TextBox, kDefaultKickMessage, {960, 600, 3615, 285}, 3},
    ControlSpec{"Label3", labelId(3), K::Label, "%n will be replaced by the persons name that you killed.",
                {120, 1080, 4290, 315}, kNone, kTransparent},
    ControlSpec{"Label4", labelId(4), K::Label, "%s will be replaced by your total score.",
                {120, 1320, 4290, 315}, kNone, kTransparent},
    ControlSpec{"Label5", labelId(5), K::Label, "%t will be replaced by the time.", {120, 1560, 4290, 315},
                kNone, kTransparent},
    ControlSpec{"Label6", labelId(6), K::Label,
                "%i will be replaced by the # of times you have killed that person.", {120, 1800, 4500, 195},
                kNone, kAutoSize | kTransparent},
};

// Its IDs repeat those of the main window, such as 101, so an ID has meaning only together with
// its form.
const FormSpec kOptionsForm{"Form2", kOptionsWindowClass, "Options", 4680, 2055, kOptionsControls, textId(1)};

// Anything but SaberTemplate counts as the kick template, so a third box would need a case here
// and in controlIdOf.
Setting templateIn(OptionsBox box) {
  return box == OptionsBox::SaberTemplate ? Setting::SaberTemplate : Setting::KickTemplate;
}

}  // namespace

const FormSpec& optionsWindowForm() { return kOptionsForm; }

int controlIdOf(OptionsBox box) { return box == OptionsBox::SaberTemplate ? textId(1) : textId(2); }

void loadOptions(Settings& settings, OptionsBoxes& boxes) {
  for (OptionsBox box : {OptionsBox::SaberTemplate, OptionsBox::KickTemplate}) {
    // The box's change writes to the settings before this call returns, so the store is already in
    // use again while the loop runs.
    boxes.setText(box, settings.text(templateIn(box)));
  }
}

void optionsBoxChanged(OptionsBox box, const OptionsBoxes& boxes, Settings& settings) {
  settings.set(templateIn(box), boxes.text(box));
}

}  // namespace orvanta
