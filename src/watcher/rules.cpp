#include "watcher/rules.h"

#include <array>

namespace orvanta {
namespace {

// A rule matches when the line holds before + name + after anywhere; the name
// echo instead when its marker opens the line, whatever the name. The game
// prints another player's chat as "<player>: <text>", and no kill line of its
// has ": " in front of the killer, so a kill or kick found behind one is chat.
struct RuleText {
  Rule rule;
  std::string_view before;
  std::string_view after;
  bool markerOpensLine;
  bool notInChat;
};

constexpr std::string_view kChatSeparator = ": ";

constexpr std::array<RuleText, 6> kRulesInOrder{{
    {Rule::SaberKill, "by ", "", false, true},
    {Rule::Kick, "from ", "", false, true},
    {Rule::NameEcho, kEchoMarker, "", true, false},
    {Rule::EnteringGame, "", " entered the game", false, false},
    {Rule::TimeRequest, "", ": !time", false, false},
    {Rule::TotalRequest, "", ": !kills", false, false},
}};

// Where line first holds before + name + after, found without building that
// text (the rule test runs on every line); npos when it doesn't.
std::size_t findJoined(std::string_view line, std::string_view before, std::string_view name,
                       std::string_view after) {
  const std::size_t length = before.size() + name.size() + after.size();
  // Search for one part and check the others around it.
  const std::string_view anchor = !name.empty() ? name : !before.empty() ? before : after;
  const std::size_t anchorOffset = !name.empty() ? before.size() : !before.empty() ? 0 : before.size() + name.size();
  for (std::size_t found = line.find(anchor, anchorOffset); found != std::string_view::npos;
       found = line.find(anchor, found + 1)) {
    const std::size_t start = found - anchorOffset;
    if (start + length > line.size()) return std::string_view::npos;
    if (line.compare(start, before.size(), before) == 0 &&
        line.compare(start + before.size(), name.size(), name) == 0 &&
        line.compare(start + before.size() + name.size(), after.size(), after) == 0) {
      return start;
    }
  }
  return std::string_view::npos;
}

bool matches(std::string_view line, const RuleText& rule, std::string_view name) {
  if (rule.markerOpensLine) return line.starts_with(rule.before);
  // Without a name every player's kills and requests would look like the user's,
  // as they do while the user clears the box to type a new name.
  if (name.empty()) return false;
  const std::size_t found = findJoined(line, rule.before, name, rule.after);
  if (found == std::string_view::npos) return false;
  return !rule.notInChat || line.substr(0, found).find(kChatSeparator) == std::string_view::npos;
}

}  // namespace

Rule matchRule(std::string_view line, std::string_view name) {
  for (const RuleText& rule : kRulesInOrder) {
    if (matches(line, rule, name)) return rule.rule;
  }
  return Rule::None;
}

std::string victimText(std::string_view line, Rule rule, std::string_view name) {
  const bool kick = rule == Rule::Kick;
  // The marker as a word of its own, the last in front of the killer: a victim's
  // own name may hold "was" or even " was ".
  const std::size_t killer = findJoined(line, kick ? "from " : "by ", name, "");
  const std::string_view word = kick ? " received " : " was ";
  if (killer != std::string_view::npos) {
    const std::size_t marker = line.substr(0, killer).rfind(word);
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

std::string killReply(std::string_view expandedTemplate) { return "say " + std::string(expandedTemplate); }

std::string signedInReply(std::string_view name) { return "say ^5" + std::string(name) + " ^1has signed in."; }

std::string greetingReply() { return "say ^1Vexdal's ^5Orvanta v1.0"; }

std::string timeReply(std::string_view time) { return "say ^5It is currently " + std::string(time); }

std::string totalReply(std::string_view total) {
  return "say ^1I have killed a total of ^5" + std::string(total) + "^1 people.";
}

}  // namespace orvanta
