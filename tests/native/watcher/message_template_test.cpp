#include "watcher/message_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

TEST(MessageTemplate, ReplacesEachPlaceholderInTurn) {
  struct Case {
    std::string messageTemplate;
    std::string victim;
    std::string expected;
    std::string total = "12";  // a caption that is no number stays as it is
    std::string previous = "3";
  };
  // time "10:00" throughout.
  const std::vector<Case> cases{
      {"^3%n^1,You are the ^5%s^1 person i have killed.", "Bob",
       "^3Bob^1,You are the ^512^1 person i have killed."},
      {"%n %s %t %i", "Bob", "Bob 12 10:00 3"},
      {"%n%n%i%i", "a", "aa33"},
      {"no placeholders, 100%", "Bob", "no placeholders, 100%"},
      {"%%nn %N %", "x", "%xn %N %"},
      {"", "Bob", ""},
      // Later passes see what earlier ones inserted; "%n" in the victim stays.
      {"[%n]", "%s/%t/%i", "[12/10:00/3]"},
      {"[%n]", "%n", "[%n]"},
      {"[%n]", "%i and %s", "[3 and 12]"},
      // "%s" goes before "%i": a total holding "%i" has it replaced too.
      {"[%n]", "%i/%s", "[3/3]", "%i"},
      // An insertion is not rescanned by its own pass, nor does it join a neighbour.
      {"%n%", "%", "%%"},
      {"%n", "%%nn", "%%nn"},
      {"%%n", "s", "12"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(expandTemplate(c.messageTemplate, c.victim, c.total, "10:00", c.previous), c.expected)
        << c.messageTemplate << " / " << c.victim;
  }
}

}  // namespace
}  // namespace orvanta
