#pragma once
// The main window's text-holding controls, as the portable core sees them.

#include <string>
#include <string_view>

namespace orvanta {

// Controls of Form1 whose text or caption the core reads or writes.
enum class Field {
  Text1,   // raw copy of the console log
  Text2,   // the current line
  Text3,   // the user's in-game name
  Text4,   // polling interval in milliseconds
  Text5,   // chat text
  Text6,   // gravity value
  Text7,   // speed value
  Text8,   // Academy Mod password
  Text9,   // player to kick
  Text10,  // free console command
  Label1,  // total kill count
  Label7,  // saber-kill message template
  Label8,  // kick message template
};

class WindowText {
 public:
  virtual ~WindowText() = default;
  virtual std::string text(Field field) const = 0;
  // Replaces the text. The field's change rule (if it has one) runs before this
  // returns, nested inside the caller, exactly as when the user edits the box.
  virtual void setText(Field field, std::string_view text) = 0;
  // Adds text at the end of a text box without rewriting what is already there
  // (cheap for a large log box); runs the change rule like setText.
  virtual void appendText(Field field, std::string_view text) = 0;
  // Whether the window is minimised, so that nothing in it can be seen.
  virtual bool minimised() const = 0;
};

}  // namespace orvanta
