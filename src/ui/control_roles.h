#pragma once
// What each control of the windows is for, as the program speaks of it. The
// form tables are keyed by these roles; a control's name in its form ("Command13")
// is only the form's own name for it.

#include <variant>

#include "ui/statistics_source.h"
#include "ui/window_text.h"

namespace orvanta {

// The main window's buttons, named for what a click does.
enum class Button {
  Options,         // shows the Options dialog
  Placeholder,     // a hidden button with its form's default caption, wired to nothing
  CopyLogSpan,     // a developer button: copies a span of the log box
  CopyNewestLine,  // a developer button: copies the log's newest complete line
  Say,             // says the chat box's text
  Lol,             // says a fixed laugh
  StopLaming,      // says a fixed warning
  PleaseStop,      // says a fixed plea
  BanWarning,      // warns of a ban
  KickWarning,     // warns of a kick
  SetGravity,      // sets the gravity to the gravity box's value
  SetSpeed,        // sets the speed to the speed box's value
  Login,           // logs in to Academy Mod with the password box's text
  Logout,          // logs out of Academy Mod
  Kick,            // kicks the player named in the kick box
  RunCommand,      // types the free console command
};

// The Options dialog's boxes: each edits one reply template.
enum class OptionsBox { SaberTemplate, KickTemplate };

// The statistics window's controls other than the labels of its figures (which have the figure as their role).
enum class StatisticsControl {
  Filter,  // narrows the list to the opponents whose name holds its text
  List,    // every opponent
  Chart,   // kills and deaths of the last days
  Copy,    // puts the list as shown on the clipboard
  SaveAs,  // writes the list as shown to a file
};

// A control's role: a button or a field of the main window, a box of the Options
// dialog, a figure or another control of the statistics window, or none for a label
// that shows no field and for the frame.
using ControlRole = std::variant<std::monostate, Button, Field, OptionsBox, StatisticsFigure, StatisticsControl>;

inline constexpr ControlRole kNoRole{};

}  // namespace orvanta
