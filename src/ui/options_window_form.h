#pragma once
// The Options dialog (form "Form2"): its controls as data, and its two boxes,
// which edit the two reply templates.

#include <optional>
#include <string>
#include <string_view>

#include "ui/control_roles.h"
#include "ui/form_layout.h"
#include "vocabulary/settings.h"

namespace orvanta {

inline constexpr const char* kOptionsWindowClass = "Orvanta.Options";

const FormSpec& optionsWindowForm();

// The dialog's control that is the box.
int controlIdOf(OptionsBox box);
std::optional<OptionsBox> optionsBoxOfControl(int id);

class OptionsBoxes {
 public:
  virtual ~OptionsBoxes() = default;
  virtual std::string text(OptionsBox box) const = 0;
  // Runs optionsBoxChanged for the box before returning, as the edit control's change does.
  virtual void setText(OptionsBox box, std::string_view text) = 0;
};

// Load: the saber template's box first, then the kick template's. Each box's
// change runs once for the text it is given, so the store holds what the dialog
// shows.
void loadOptions(Settings& settings, OptionsBoxes& boxes);

// Change of a box: its template becomes the box's text, stored at once.
void optionsBoxChanged(OptionsBox box, const OptionsBoxes& boxes, Settings& settings);

}  // namespace orvanta
