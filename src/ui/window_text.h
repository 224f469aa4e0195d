#pragma once
// The main window's text-holding controls, as the portable core sees them.

#include <string>
#include <string_view>

namespace orvanta {

// The controls of the main window whose text the core reads or shows.
enum class Field {
  ConsoleLog,      // a copy of the console log, for the person at the window
  CurrentLine,     // the newest line not yet answered
  PlayerName,      // the user's in-game name
  RefreshMs,       // the polling interval in milliseconds
  ChatText,        // what the Say button says
  Gravity,         // the value the gravity button sets
  Speed,           // the value the speed button sets
  AdminPassword,   // the Academy Mod log-in password
  PlayerToKick,    // whom the kick button kicks
  ConsoleCommand,  // a free console command
  KillTotal,       // the total kill count
  SaberTemplate,   // the reply to a saber kill (not shown: below the client area)
  KickTemplate,    // the reply to a kick (not shown: below the client area)
};

class WindowText {
 public:
  virtual ~WindowText() = default;
  virtual std::string text(Field field) const = 0;
  // Shows the text in place of what the control showed. Only what the user
  // types is reported back; this is not.
  virtual void setText(Field field, std::string_view text) = 0;
  // Adds text at the end of a text box without rewriting what is already there
  // (cheap for a large log box).
  virtual void appendText(Field field, std::string_view text) = 0;
  // Whether the window is minimised, so that nothing in it can be seen.
  virtual bool minimised() const = 0;
};

}  // namespace orvanta
