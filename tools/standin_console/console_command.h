#pragma once
// The few console commands the stand-in acts on; everything else is only recorded.

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::standin {

enum class CommandKind {
  Other,  // recorded and echoed, nothing more (g_gravity, amlogin, ...)
  Say,    // the player speaks `argument` (never empty) in chat
  Echo,   // prints `argument`
  Name,   // no argument: prints the name echo; otherwise renames the player
  Hang,   // the console's window thread sleeps `milliseconds`
  Quit,   // the console closes
};

struct ConsoleCommand {
  CommandKind kind = CommandKind::Other;
  std::string argument;
  unsigned milliseconds = 0;
};

// The commands of one typed line: like the game, the console runs each part
// between ";" on its own, except where the ";" stands inside double quotes.
std::vector<std::string> splitCommands(std::string_view line);

// The first word, in any letter case, names the command; the rest after the
// blanks that follow it is the argument.
ConsoleCommand parseCommand(std::string_view line);

// What the console prints, as raw game output, for the name echo and for chat.
std::string nameEchoLine(std::string_view playerName);
std::string chatLine(std::string_view playerName, std::string_view text);

}  // namespace orvanta::standin
