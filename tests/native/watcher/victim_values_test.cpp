/*
 * Checks how the per-victim file's text is parsed into pairs of section and value, and how player
 * names are turned into section names and back. The parsing cases go through one table of texts
 * and expected pairs, compared in order; the name helpers are tried directly on short strings.
 */
#include "watcher/victim_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "watcher/kill_stats.h"

namespace orvanta {
namespace {

// Flattens each result to a plain pair, so a whole file compares with one equality that also fails
// on a missing, extra or reordered section.
std::vector<std::pair<std::string, std::string>> read(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> values;
  for (const VictimValue& value : readVictimValues(text)) values.emplace_back(value.section, value.value);
  return values;
}

using Values = std::vector<std::pair<std::string, std::string>>;

// The first match decides, even when it is useless: an [Ann] without the key hides a later [ANN]
// that has it. A header with no closing bracket opens no section, so the key after "[Ann" still
// belongs to the [Ann] before it. Quotes go only as a matching pair, which leaves "9' and a single
// quote mark untouched.
TEST(VictimValuesTest, TheFileReadsAsTheProfileFunctionsReadIt) {
  const std::string longName(200, 'x');
  const struct {
    const char* what;
    std::string text;
    Values values;
  } cases[] = {
      {"as the program writes it", "[Ann]\r\nkills=3\r\n[Bob]\r\nkills=12\r\n", {{"Ann", "3"}, {"Bob", "12"}}},
      {"line feeds only, no end", "[Ann]\nkills=3\n[Bob]\nkills=1", {{"Ann", "3"}, {"Bob", "1"}}},
      {"blanks around key and value", "  [Ann]  \r\n \tKILLS \t=  4 x \r\n", {{"Ann", "4 x"}}},
      {"one pair of quotes dropped", "[A]\nkills=\"7\"\n[B]\nkills='8'\n[C]\nkills=\"9'\n[D]\nkills=\"\n",
       {{"A", "7"}, {"B", "8"}, {"C", "\"9'"}, {"D", "\""}}},
      {"the first key of a section", "[Ann]\nkills=3\nkills=5\n", {{"Ann", "3"}}},
      {"the first of sections differing in case", "[ann]\nkills=3\n[ANN]\nkills=5\n[Ann]\n", {{"ann", "3"}}},
      {"a section without the key is no victim, and hides a later twin", "[Ann]\nother=1\n[ANN]\nkills=5\n", {}},
      {"other keys and lines are nothing", "kills=9\n[Ann]\n;kills=1\nkillsx=2\n\n[Ann\nkills=3\n",
       {{"Ann", "3"}}},
      {"a key without '=' is found, empty", "[Ann]\nkills\nkills=3\n", {{"Ann", ""}}},
      {"the name up to the last bracket, blanks around it dropped", "[ a]b\t] junk\nkills=2\n", {{"a]b", "2"}}},
      {"a CR alone ends a line", "[Ann]\rkills=2\r[Bob]\r\nkills=3", {{"Ann", "2"}, {"Bob", "3"}}},
      {"'=' ';' and high bytes in a name", "[a=b;c\xE4\xFB\xFE]\nkills=2\n", {{"a=b;c\xE4\xFB\xFE", "2"}}},
      {"a value with '='", "[Ann]\nkills==2=\n", {{"Ann", "=2="}}},
      {"an empty name and an empty value", "[]\nkills=\n", {{"", ""}}},
      {"a long name", "[" + longName + "]\nkills=1\n", {{longName, "1"}}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(read(c.text), c.values);
  }
}

TEST(VictimValuesTest, ASectionNameGivesBackThePrintedNameAndALookupDropsBlanks) {
  const BracketReplacements replacements;
  for (const std::string name : {"[Jedi]Ann", "]x[", "plain", "", "a\xE4"}) {
    EXPECT_EQ(victimOfSection(victimSection(name, replacements), replacements), name);
  }
  // Each replacement is two characters long here, so the way back must match whole strings rather
  // than single characters.
  const BracketReplacements wide{"<(", ")>"};
  EXPECT_EQ(victimOfSection(victimSection("[[x]]", wide), wide), "[[x]]");
  EXPECT_EQ(lookupName(" \tAnn Vale \r"), "Ann Vale");
  std::string name = "AnN\xC4";
  foldCase(name);
  // Only ASCII letters are folded; the high byte \xC4 comes through unchanged.
  EXPECT_EQ(name, "ann\xC4");
}

}  // namespace
}  // namespace orvanta
