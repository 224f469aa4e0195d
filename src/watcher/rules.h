#pragma once
// The event rules: which one a console line matches for the user's in-game
// name, and the texts cut from a matched line; and the user's deaths, which no
// rule answers.

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

enum class Rule { None, SaberKill, Kick, NameEcho, EnteringGame, TimeRequest, TotalRequest };

// What the console prints when it shows a setting: "name" is:"<value>" default:"...".
inline constexpr std::string_view kEchoMarker = "\"name\" is:";
inline constexpr std::string_view kValueStart = "is:\"";
inline constexpr std::string_view kValueEnd = "\" default:";

// The first rule, in order, that the line matches (letter case counts). A kill
// or kick holds "by " or "from " + name anywhere, but not behind ": " (chat),
// nor with ": " right behind it unless " was " or " received " stands before
// (a player named so, speaking), nor in a name echo. The name echo's marker, and
// the name of the user's own arrival and requests, must open the line. A line
// opening with "]", the console's echo of a typed command, matches no rule; an
// empty name matches none but the name echo.
Rule matchRule(std::string_view line, std::string_view name);

// The user killed by another player: how (Rule::SaberKill or Rule::Kick, the
// kill it mirrors) and by whom, as the game printed that player.
struct Death {
  Rule how;
  std::string killer;
};

// The user's death a line tells of: it opens with the name and " was " and has
// " by " + another player after them, or opens with the name and " received "
// and has " from " + another player after them. The other player is the text
// after the last " by " or " from ". As with the kill rules, chat (": " in front
// of that marker), a line opening with "]" and an empty name are none, and a line
// that matches a rule (a kill of the user's above all) is that rule's alone.
std::optional<Death> matchDeath(std::string_view line, std::string_view name);

// The victim of a saber kill or kick by name: the line up to the last " was " or
// " received " in front of "by " + name or "from " + name. Without such a word,
// the line up to the character before the first "was" or "received"; empty when
// that is absent or opens the line.
std::string victimText(std::string_view line, Rule rule, std::string_view name);

// The value between the value start and the value end; nullopt when either is
// missing or the value end lies before the end of the value start.
std::optional<std::string> echoedName(std::string_view line);

// Text taken from the console log, made safe to put into a command line: the game
// runs ';'-separated commands and a '"' would end a quoted argument, so those and
// CR and LF are dropped.
std::string commandSafe(std::string_view text);

}  // namespace orvanta
