/*
 * Turns a click into at most one call on the shell's actions, chosen by the kind in the button's
 * row.
 */
#include "ui/button_clicks.h"

namespace orvanta {

void buttonClicked(Button button, ButtonActions& actions) {
  const ButtonAction& action = buttonActionOf(button);
  switch (action.kind) {
    case ButtonKind::OpenOptions:
      actions.showOptions();
      break;
    case ButtonKind::Nothing:
      break;
    case ButtonKind::CopyNewestLine:
      // Passed uncalled, since the log's text is not at hand here.
      actions.copyFromLog(copyNewestLine);
      break;
    case ButtonKind::CopySpan:
      actions.copyFromLog(copySpanAfterLineCount);
      break;
    case ButtonKind::TypeLine:
      actions.typePanelLine(action);
      break;
  }
}

}  // namespace orvanta
