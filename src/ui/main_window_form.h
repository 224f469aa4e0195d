#pragma once
// The main window (form "Form1") as data: its controls, which of them holds each
// field and which is each button, and what each button does.

#include <optional>
#include <string_view>

#include "ui/control_roles.h"
#include "ui/form_layout.h"
#include "ui/window_text.h"

namespace orvanta {

inline constexpr const char* kMainWindowClass = "Orvanta.MainWindow";
inline constexpr unsigned kPollTimerId = 1;

// The commands the main window's system menu begins with, above a separator. Their IDs keep the system's rule for
// that menu: below 0xF000, the four low bits clear (the system uses them itself).
struct SystemMenuCommand {
  unsigned id;
  const char* text;
};
inline constexpr unsigned kStatisticsCommand = 0x0010;
inline constexpr unsigned kOptionsCommand = 0x0020;
inline constexpr SystemMenuCommand kSystemMenuCommands[] = {
    {kStatisticsCommand, "Statistics..."},
    {kOptionsCommand, "Options..."},
};

const FormSpec& mainWindowForm();

// The control of the main window that holds a field's text or caption.
int controlIdOf(Field field);
std::optional<Field> fieldOfControl(int id);

// The control of the main window that is the button.
int controlIdOf(Button button);
std::optional<Button> buttonOfControl(int id);

enum class ButtonKind {
  OpenOptions,     // shows the Options dialog
  Nothing,         // a button without a handler
  CopyNewestLine,  // copies the log's newest complete line (developer buttons)
  CopySpan,        // copies the span that begins after one character per CR of the log
  TypeLine,        // types one line into the game console: its prefix, then its box's text
};

struct ButtonAction {
  Button button;
  ButtonKind kind;
  std::string_view prefix = {};    // a line: the line, or the part before the box's text
  std::optional<Field> box = {};   // a line: the box whose text follows the prefix
  bool emptiesBox = false;         // a line: the box is set to "" after the line was submitted
};

// What a click on the button does.
const ButtonAction& buttonActionOf(Button button);

}  // namespace orvanta
