#include "console/typed_lines.h"

#include <gtest/gtest.h>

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
  for (const Seen& s : seen) EXPECT_EQ(typed.takeEcho(s.line, "^1Bob"), s.echo) << s.line;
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
  EXPECT_EQ(typed.lastTypedAt(), 0u);

  clock.now = 5000;
  typed.record("say late");
  EXPECT_EQ(typed.lastTypedAt(), 5000u);
  clock.now = 5000 + 30001;
  EXPECT_FALSE(typed.takeEcho("]say late", "Bob"));
}

}  // namespace
}  // namespace orvanta
