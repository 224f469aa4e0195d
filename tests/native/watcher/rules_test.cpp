#include "watcher/rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvanta {
namespace {

const char* ruleName(Rule rule) {
  switch (rule) {
    case Rule::None: return "None";
    case Rule::SaberKill: return "SaberKill";
    case Rule::Kick: return "Kick";
    case Rule::NameEcho: return "NameEcho";
    case Rule::EnteringGame: return "EnteringGame";
    case Rule::TimeRequest: return "TimeRequest";
    case Rule::TotalRequest: return "TotalRequest";
  }
  return "?";
}

TEST(Rules, TheFirstRuleTheLineMatchesWins) {
  struct Case {
    std::string line;
    std::string name;
    Rule rule;
  };
  const std::vector<Case> cases{
      {"Padawan was sabered by Bob", "Bob", Rule::SaberKill},
      {"Padawan was sabered by Bobby", "Bob", Rule::SaberKill},
      {"Padawan was sabered by bob", "Bob", Rule::None},
      {"Padawan received a kick from Bob", "Bob", Rule::Kick},
      {"Bob entered the game", "Bob", Rule::EnteringGame},
      {"Bob: !time", "Bob", Rule::TimeRequest},
      {"Bob: !kills", "Bob", Rule::TotalRequest},
      {"Bob: !kill", "Bob", Rule::None},
      {"Ann: !kills", "Bob", Rule::None},
      {"Bob: !kills, please", "Bob", Rule::TotalRequest},
      {"Bob entered the game at last", "Bob", Rule::EnteringGame},
      // The user's arrival and requests are the user's own lines: the name opens them.
      {"Bobo Bob: !time", "Bob", Rule::None},
      {"Bob Bob: !kills", "Bob", Rule::None},
      {"Kyle: Tavik Rhee: !kills", "Tavik Rhee", Rule::None},
      {"Kyle: Tavik Rhee: !time", "Tavik Rhee", Rule::None},
      {"Kyle: Tavik Rhee entered the game", "Tavik Rhee", Rule::None},
      {" Bob entered the game", "Bob", Rule::None},
      {"x by Bo", "Bob", Rule::None},
      {"Bob", "Bobby", Rule::None},
      {"x by", "", Rule::None},
      // Rule 1 is tested first.
      {"Ann was sabered by Bob Bob: !kills", "Bob", Rule::SaberKill},
      {"x was sabered by Bob, from Bob", "Bob", Rule::SaberKill},
      // Another player's chat is no kill of the user's, however it reads.
      {"Kyle: I was sabered by Bob lol", "Bob", Rule::None},
      {"Kyle: lol by Bob", "Bob", Rule::None},
      {"Kyle: Ann received a kick from Bob", "Bob", Rule::None},
      {"Bob: !kills by Bob", "Bob", Rule::TotalRequest},
      {"Ann was sabered by Bob: yes", "Bob", Rule::SaberKill},
      // ": " right behind the killer without the rule's word in front is a player so named, speaking.
      {"by Tavik Rhee: gg", "Tavik Rhee", Rule::None},
      {"Gift from Tavik Rhee: hello", "Tavik Rhee", Rule::None},
      {"Gift from Tavik Rhee: was it", "Tavik Rhee", Rule::None},
      {"by Tavik Rhee: Tavik Rhee: !kills", "Tavik Rhee", Rule::None},
      {"Bob was sabered by Tavik Rhee: !kills", "Tavik Rhee", Rule::SaberKill},
      {"Ann received a kick from Tavik Rhee: ouch", "Tavik Rhee", Rule::Kick},
      // The console's echo of a command the user typed: only what the command prints counts.
      {"]echo Eve was sabered by Tavik Rhee", "Tavik Rhee", Rule::None},
      {"]echo Ann received a kick from Tavik Rhee", "Tavik Rhee", Rule::None},
      {"]say Tavik Rhee: !kills", "Tavik Rhee", Rule::None},
      {"]say Tavik Rhee: !time", "Tavik Rhee", Rule::None},
      {"]echo Tavik Rhee entered the game", "Tavik Rhee", Rule::None},
      {"]echo \"name\" is:\"Bob\" default:\"x\"", "Tavik Rhee", Rule::None},
      {"]", "", Rule::None},
      {"Eve was sabered by Tavik Rhee]", "Tavik Rhee", Rule::SaberKill},
      // An empty name (the user clearing the box) makes nobody's events the user's.
      {"Ann was sabered by Cid", "", Rule::None},
      {"Ann received a kick from Cid", "", Rule::None},
      {"Cid entered the game", "", Rule::None},
      {"Cid: !time", "", Rule::None},
      {"Cid: !kills", "", Rule::None},
      {"", "", Rule::None},
      {"\"name\" is:\"Bob\" default:\"x\"", "", Rule::NameEcho},
      // The name echo needs no name, but its marker must open the line.
      {"\"name\" is:\"Bob^7\" default:\"Padawan^7\"", "Zed", Rule::NameEcho},
      {"say \"name\" is:\"Bob^7\" default:\"x\"", "Zed", Rule::None},
      {"Ann: \"name\" is:\"x\" default:\"y\" Zed: !time", "Zed", Rule::None},
      // The name echo is never a kill or kick, whatever the name it holds says.
      {"\"name\" is:\"x\" default:\"y\" by Zed", "Zed", Rule::NameEcho},
      {"\"name\" is:\"Hated by Tavik Rhee\" default:\"Padawan\"", "Tavik Rhee", Rule::NameEcho},
      {"\"name\" is:\"Gift from Tavik Rhee\" default:\"Padawan\"", "Tavik Rhee", Rule::NameEcho},
      {"x;quit; was sabered by Name", "Name", Rule::SaberKill},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(ruleName(matchRule(c.line, c.name)), ruleName(c.rule)) << c.line << " / " << c.name;
  }
}

TEST(Rules, TheUsersDeathNamesItsKillerAndIsNeverAKill) {
  struct Case {
    std::string line;
    std::string name;
    std::optional<std::string> killer;  // none: no death
    Rule how = Rule::SaberKill;
  };
  const std::vector<Case> cases{
      {"Bob was sabered by Ann", "Bob", "Ann"},
      {"Bob received a kick from Ann", "Bob", "Ann", Rule::Kick},
      {"Tavik Rhee was sabered by Mira Sol", "Tavik Rhee", "Mira Sol"},
      {"Bob^7 was sabered by Ann^7", "Bob^7", "Ann^7"},
      {"Bob was sabered by Ann: gg", "Bob", "Ann: gg"},
      // The other player is what follows the last marker, "by" in their name or not.
      {"Bob was sabered by Hated by Cid", "Bob", "Cid"},
      {"Bob received a kick from Gift from Cid", "Bob", "Cid", Rule::Kick},
      {"Bob was sabered by Nearby", "Bob", "Nearby"},
      {"Bob was sabered by Ann by", "Bob", "Ann by"},
      // The markers in the user's own name are part of the name.
      {"Hated by Ann was sabered by Cid", "Hated by Ann", "Cid"},
      {"Bob was here was sabered by Cid", "Bob was here", "Cid"},
      // The name whole, opening the line, and the marker word right behind it.
      {"Bobby was sabered by Ann", "Bob", std::nullopt},
      {"Bob^7 was sabered by Ann", "Bob", std::nullopt},
      {"bob was sabered by Ann", "Bob", std::nullopt},
      {" Bob was sabered by Ann", "Bob", std::nullopt},
      {"Ann and Bob was sabered by Cid", "Bob", std::nullopt},
      {"Bob received a saber by Ann", "Bob", std::nullopt},
      {"Bob was kicked from Ann", "Bob", std::nullopt},
      {"Bob was sabered", "Bob", std::nullopt},
      {"Bob was sabered by ", "Bob", std::nullopt},
      {"Hated by Ann was sabered", "Hated by Ann", std::nullopt},
      // A kill of the user's is a kill, never also a death, nor is any line a rule answers.
      {"Bob was sabered by Bob", "Bob", std::nullopt},
      {"Bob was sabered by Bobby", "Bob", std::nullopt},
      {"Bob received a kick from Ann, then from Bob", "Bob", std::nullopt},
      {"Bob was sabered by Ann, who was sabered by Bob", "Bob", std::nullopt},
      {"Bob was sabered by Ann from Bob", "Bob", std::nullopt},
      // Chat, the console's echo of a typed command and the name echo are none.
      {"Bob was here: I was sabered by Ann", "Bob", std::nullopt},
      {"Bob was sabered by Ann: no, by Cid", "Bob", std::nullopt},
      {"Kyle: Bob was sabered by Ann", "Bob", std::nullopt},
      {"]echo Bob was sabered by Ann", "Bob", std::nullopt},
      {"]Bob was sabered by Ann", "]Bob", std::nullopt},
      {"\"name\" is:\"x\" was sabered by Ann", "\"name\" is:\"x\"", std::nullopt},
      // An empty name makes nobody's deaths the user's.
      {" was sabered by Ann", "", std::nullopt},
      {"Ann was sabered by Cid", "", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Death> death = matchDeath(c.line, c.name);
    EXPECT_EQ(death ? std::optional(death->killer) : std::nullopt, c.killer) << c.line << " / " << c.name;
    if (death && c.killer) {
      EXPECT_STREQ(ruleName(death->how), ruleName(c.how)) << c.line;
    }
  }
}

TEST(Rules, VictimIsTheTextBeforeTheLastMarkerWordInFrontOfTheKiller) {
  struct Case {
    std::string line;
    Rule rule;
    std::string victim;
  };
  const std::vector<Case> cases{
      {"Padawan was sabered by Bob", Rule::SaberKill, "Padawan"},
      {"Padawan received a kick from Bob", Rule::Kick, "Padawan"},
      // "was" inside the victim's name is no marker; " was " in it is, up to the last one.
      {"Kwasi was sabered by Bob", Rule::SaberKill, "Kwasi"},
      {"Waswas was sabered by Bob", Rule::SaberKill, "Waswas"},
      {"wasp was sabered by Bob", Rule::SaberKill, "wasp"},
      {"Bob was here was sabered by Bob", Rule::SaberKill, "Bob was here"},
      {"Al received x received a kick from Bob", Rule::Kick, "Al received x"},
      {"Ann was sabered by Bob, who was glad", Rule::SaberKill, "Ann"},
      {"x;quit; was sabered by Bob", Rule::SaberKill, "x;quit;"},
      // Without the word in front of the killer, the line up to the character before the first marker.
      {"XYwas sabered by Bob", Rule::SaberKill, "X"},
      {"Xwas sabered by Bob", Rule::SaberKill, ""},
      {"was sabered by Bob", Rule::SaberKill, ""},
      {"killed by Bob", Rule::SaberKill, ""},
      {"Padawan was kicked", Rule::Kick, ""},  // the kick's marker is "received"
  };
  for (const Case& c : cases) EXPECT_EQ(victimText(c.line, c.rule, "Bob"), c.victim) << c.line;
}

TEST(Rules, EchoedNameLiesBetweenTheValueMarkers) {
  struct Case {
    std::string line;
    std::optional<std::string> name;
  };
  const std::vector<Case> cases{
      {"\"name\" is:\"Bob^7\" default:\"Padawan^7\"", "Bob^7"},
      {"\"name\" is:\"\" default:\"Padawan^7\"", ""},
      {"\"name\" is:\"Bob^7\"", std::nullopt},
      {"\"name\" is:\" default:\"x\"", std::nullopt},  // the end overlaps the start
      {"\"name\" is:x\" default:\"y\"", std::nullopt},  // no value start: the old name stays
      {"ab\" default:", std::nullopt},
      {"\"name\" is:\"a\" default:\"b\" default:\"c\"", "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(echoedName(c.line), c.name) << c.line;
}

TEST(Rules, CommandSafeTextLosesSeparatorsQuotesAndLineBreaks) {
  EXPECT_EQ(commandSafe("x;quit;\"a\"\r\nb^1 c"), "xquitab^1 c");
  EXPECT_EQ(commandSafe(";;\"\r\n"), "");
}

}  // namespace
}  // namespace orvanta
