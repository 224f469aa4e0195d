#include "console/typed_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/fake_clock.h"

namespace orvanta {
namespace {

using testing::FakeClock;

TEST(TypedLines, EachEchoOfATypedLineIsKnownOnce) {
  FakeClock clock;
  TypedLines typed(clock);
  typed.record("say ^3Ann^1 was won by ^5Bob");
  typed.record("g_gravity 800");
  typed.record("say ^3Ann^1 was won by ^5Bob");
  struct Seen {
    const char* line;
    bool echo;
  };
  const std::vector<Seen> seen{
      {"]say Ann was won by Bob", true},   // the console's echo, without colour codes
      {"Bob: Ann was won by Bob", true},   // the chat line the server sends back
      {"]g_gravity 800", true},
      {"]say Ann was won by Bob", true},   // typed twice, echoed twice
      {"]say Ann was won by Bob", false},  // but not three times
      {"Bob: Ann was won by Bob", true},
      {"Bob: Ann was won by Bob", false},
      {"Cid: Ann was won by Bob", false},  // somebody else saying it
      {"Ann was won by Bob", false},
  };
  for (const Seen& s : seen) EXPECT_EQ(typed.takeEcho(s.line, "Bob"), s.echo) << s.line;
}

TEST(TypedLines, OnlyChatComesBackAsChatAndOldEchoesAreForgotten) {
  FakeClock clock;
  TypedLines typed(clock);
  typed.record("  SAY   hello there");
  typed.record("sayings");
  typed.record("say ");
  EXPECT_TRUE(typed.takeEcho("Bob: hello there", "Bob"));
  EXPECT_FALSE(typed.takeEcho("Bob: ings", "Bob"));
  EXPECT_FALSE(typed.takeEcho("Bob: ", "Bob"));

  clock.now = 5000;
  typed.record("say late");
  clock.now = 5000 + 30001;
  EXPECT_FALSE(typed.takeEcho("]say late", "Bob"));
}

// The server keeps only the start of a long chat text, and the name is the one
// the console shows, which may hold a caret of its own.
TEST(TypedLines, AChatEchoCutShortIsStillTheProgramsOwn) {
  const std::string text(160, 'x');
  struct Case {
    const char* what;
    std::string name;
    std::string echo;
    bool own;
  };
  const std::vector<Case> cases{
      {"first 150 characters", "Bob", "Bob: " + text.substr(0, 150), true},
      {"first 100 characters", "Bob", "Bob: " + text.substr(0, 100), true},
      {"cut through a colour code", "Bob", "Bob: " + text.substr(0, 120) + "^", true},
      {"too short a start", "Bob", "Bob: " + text.substr(0, 99), false},
      {"not a start of it", "Bob", "Bob: y" + text.substr(0, 120), false},
      {"a name with a caret, as shown", "^Bob", "^Bob: " + text, true},
      {"that name stripped again", "^Bob", "ob: " + text, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeClock clock;
    TypedLines typed(clock);
    typed.record("say ^1" + text.substr(0, 120) + "^2" + text.substr(120));
    EXPECT_EQ(typed.takeEcho(c.echo, c.name), c.own);
  }
}

// The user's own commands seen in the log start the server's second too.
TEST(TypedLines, TheUsersCommandsAreTheirConsoleCommandsAndTheirOwnChat) {
  struct Seen {
    const char* line;
    const char* name;
    bool usersCommand;
  };
  for (const Seen& s : {Seen{"]name", "Bob", true}, Seen{"Bob: hello", "Bob", true},
                        Seen{"Bob: ", "Bob", true},  // "say ^1": nothing left to say, still a command
                        Seen{"Cid: hello", "Bob", false}, Seen{"Bob entered the game", "Bob", false},
                        Seen{"Ann was sabered by Bob", "Bob", false}, Seen{"Bob:", "Bob", false},
                        Seen{": hello", "", false}}) {  // without a name, no line is the user's chat
    SCOPED_TRACE(s.line);
    EXPECT_EQ(TypedLines::isUsersCommand(s.line, s.name), s.usersCommand);
  }
}

}  // namespace
}  // namespace orvanta
