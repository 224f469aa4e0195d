#include "ui/options_dialog.h"

namespace orvanta {
namespace {

Field labelOf(OptionsBox box) { return box == OptionsBox::Text1 ? Field::Label7 : Field::Label8; }

}  // namespace

void loadOptions(const WindowText& main, OptionsBoxes& boxes) {
  // Each setText runs the box's change, which copies the text back onto the label
  // it came from: the template and its stored value stay what they were.
  boxes.setText(OptionsBox::Text1, main.text(Field::Label7));
  boxes.setText(OptionsBox::Text2, main.text(Field::Label8));
}

void optionsBoxChanged(OptionsBox box, const OptionsBoxes& boxes, WindowText& main) {
  main.setText(labelOf(box), boxes.text(box));
}

}  // namespace orvanta
