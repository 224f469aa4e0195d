#include "watcher/rules.h"

#include <array>

namespace orvanta {
namespace {

// Where a rule's text must stand. Kills and kicks are printed with the killer
// anywhere in the line; the name echo opens its line; the user's arrival and
// requests are the user's own lines, so they open with the name.
enum class Place { AroundKiller, OpensLine, AfterNameOpeningLine };

struct RuleText {
  Rule rule;
  Place place;
  std::string_view text;        // in front of the killer, the marker, or behind the name
  std::string_view markerWord;  // kills and kicks: the word in front of their victim's end
};

// The game prints another player's chat as "<player>: <text>".
constexpr std::string_view kChatSeparator = ": ";
// What the console prints of a command typed into it: "]" and the command.
constexpr std::string_view kTypedEcho = "]";

constexpr RuleText kSaberKill{Rule::SaberKill, Place::AroundKiller, "by ", " was "};
constexpr RuleText kKick{Rule::Kick, Place::AroundKiller, "from ", " received "};

constexpr std::array<RuleText, 6> kRulesInOrder{{
    kSaberKill,
    kKick,
    {Rule::NameEcho, Place::OpensLine, kEchoMarker, ""},
    {Rule::EnteringGame, Place::AfterNameOpeningLine, " entered the game", ""},
    {Rule::TimeRequest, Place::AfterNameOpeningLine, ": !time", ""},
    {Rule::TotalRequest, Place::AfterNameOpeningLine, ": !kills", ""},
}};

// The user as victim: the name opens the line, the kill's marker word follows it,
// and the other player comes after the last of the markers in front of the killer.
struct DeathText {
  Rule how;
  std::string_view markerWord;
  std::string_view killerMarker;
};

constexpr std::array<DeathText, 2> kDeaths{{
    {Rule::SaberKill, kSaberKill.markerWord, " by "},
    {Rule::Kick, kKick.markerWord, " from "},
}};

// Where line first holds before + name, found without building that text (the
// rule test runs on every line); npos when it doesn't.
std::size_t findJoined(std::string_view line, std::string_view before, std::string_view name) {
  if (name.empty()) return line.find(before);
  // The name is the rarer text: search for it and check what stands before it.
  for (std::size_t found = line.find(name, before.size()); found != std::string_view::npos;
       found = line.find(name, found + 1)) {
    if (line.compare(found - before.size(), before.size(), before) == 0) return found - before.size();
  }
  return std::string_view::npos;
}

// No kill line of the game's has ": " in front of the killer, so a kill found
// behind one is chat. Nor does one have ": " right behind the killer without the
// rule's word in front: that is a player named "by <name>" speaking. The name
// echo's value is the user's chosen name, however it reads.
bool isKill(std::string_view line, const RuleText& rule, std::string_view name) {
  if (line.starts_with(kEchoMarker)) return false;
  const std::size_t found = findJoined(line, rule.text, name);
  if (found == std::string_view::npos) return false;
  const std::string_view front = line.substr(0, found);
  if (front.find(kChatSeparator) != std::string_view::npos) return false;
  const bool spoken = line.substr(found + rule.text.size() + name.size()).starts_with(kChatSeparator);
  return !spoken || front.find(rule.markerWord) != std::string_view::npos;
}

bool matches(std::string_view line, const RuleText& rule, std::string_view name) {
  if (rule.place == Place::OpensLine) return line.starts_with(rule.text);
  // Without a name every player's kills and requests would look like the user's,
  // as they do while the user clears the box to type a new name.
  if (name.empty()) return false;
  if (rule.place == Place::AroundKiller) return isKill(line, rule, name);
  return line.starts_with(name) && line.substr(name.size()).starts_with(rule.text);
}

// Only the markers behind the name and its marker word can stand in front of the
// killer: a name of the user's that holds " by " is still the user's.
std::optional<Death> deathBy(std::string_view line, std::string_view name, const DeathText& death) {
  if (!line.starts_with(name) || !line.substr(name.size()).starts_with(death.markerWord)) return std::nullopt;
  const std::size_t marker = line.rfind(death.killerMarker);
  if (marker == std::string_view::npos || marker < name.size() + death.markerWord.size()) return std::nullopt;
  // Chat, as it is for the kill rules: no death line of the game's has ": " in front of the killer.
  if (line.substr(0, marker).find(kChatSeparator) != std::string_view::npos) return std::nullopt;
  const std::string_view killer = line.substr(marker + death.killerMarker.size());
  if (killer.empty()) return std::nullopt;
  return Death{death.how, std::string(killer)};
}

}  // namespace

Rule matchRule(std::string_view line, std::string_view name) {
  // A command the user typed is news only for what it prints: "]echo Eve was
  // sabered by <name>" is followed by the line it echoes, which counts.
  if (line.starts_with(kTypedEcho)) return Rule::None;
  for (const RuleText& rule : kRulesInOrder) {
    if (matches(line, rule, name)) return rule.rule;
  }
  return Rule::None;
}

std::optional<Death> matchDeath(std::string_view line, std::string_view name) {
  // Without a name every player's deaths would look like the user's; a typed
  // command is news only for what it prints.
  if (name.empty() || line.starts_with(kTypedEcho)) return std::nullopt;
  for (const DeathText& death : kDeaths) {
    std::optional<Death> found = deathBy(line, name, death);
    // Looked for last: nearly every line is turned away by its opening already.
    if (found) return matchRule(line, name) == Rule::None ? found : std::nullopt;
  }
  return std::nullopt;
}

std::string victimText(std::string_view line, Rule rule, std::string_view name) {
  const bool kick = rule == Rule::Kick;
  const RuleText& kill = kick ? kKick : kSaberKill;
  // The marker as a word of its own, the last in front of the killer: a victim's
  // own name may hold "was" or even " was ".
  const std::size_t killer = findJoined(line, kill.text, name);
  if (killer != std::string_view::npos) {
    const std::size_t marker = line.substr(0, killer).rfind(kill.markerWord);
    if (marker != std::string_view::npos) return std::string(line.substr(0, marker));
  }
  // Otherwise everything in front of the marker's first appearance less the one
  // character just before it, normally the separating space.
  const std::size_t found = line.find(kick ? "received" : "was");
  if (found == std::string_view::npos || found == 0) return {};
  return std::string(line.substr(0, found - 1));
}

std::optional<std::string> echoedName(std::string_view line) {
  const std::size_t start = line.find(kValueStart);
  const std::size_t end = line.find(kValueEnd);
  // Without either end there is no value to take, only a guess at one.
  if (start == std::string_view::npos || end == std::string_view::npos) return std::nullopt;
  const std::size_t first = start + kValueStart.size();
  if (end < first) return std::nullopt;
  return std::string(line.substr(first, end - first));
}

std::string commandSafe(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (char c : text) {
    if (c != ';' && c != '"' && c != '\r' && c != '\n') safe += c;
  }
  return safe;
}

}  // namespace orvanta
