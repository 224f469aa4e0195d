#include "ui/options_dialog.h"

namespace orvanta {
namespace {

Field labelOf(OptionsBox box) { return box == OptionsBox::SaberTemplate ? Field::SaberTemplate : Field::KickTemplate; }

}  // namespace

void loadOptions(const WindowText& main, OptionsBoxes& boxes) {
  // Each setText runs the box's change, which copies the text back onto the label
  // it came from: the template and its stored value stay what they were.
  boxes.setText(OptionsBox::SaberTemplate, main.text(Field::SaberTemplate));
  boxes.setText(OptionsBox::KickTemplate, main.text(Field::KickTemplate));
}

void optionsBoxChanged(OptionsBox box, const OptionsBoxes& boxes, WindowText& main) {
  main.setText(labelOf(box), boxes.text(box));
}

}  // namespace orvanta
