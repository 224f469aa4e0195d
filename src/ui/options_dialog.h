#pragma once
// Form2: edits the two reply templates held by Label7 and Label8.

#include <string>
#include <string_view>

#include "vocabulary/window_text.h"

namespace orvanta {

enum class OptionsBox { SaberTemplate, KickTemplate };

class OptionsBoxes {
 public:
  virtual ~OptionsBoxes() = default;
  virtual std::string text(OptionsBox box) const = 0;
  // Runs optionsBoxChanged for the box before returning, as the edit control's change does.
  virtual void setText(OptionsBox box, std::string_view text) = 0;
};

// Load: Text1 from Label7's caption, then Text2 from Label8's.
void loadOptions(const WindowText& main, OptionsBoxes& boxes);

// Change of a box: its label's caption becomes the box's text (which stores it).
void optionsBoxChanged(OptionsBox box, const OptionsBoxes& boxes, WindowText& main);

}  // namespace orvanta
