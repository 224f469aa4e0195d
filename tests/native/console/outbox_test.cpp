#include "console/outbox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/console_side.h"
#include "support/fake_clock.h"
#include "support/simulated_console.h"
#include "support/step_failures.h"

namespace orvanta {
namespace {

using testing::FakeClock;
using testing::SimulatedConsole;
using Typed = std::vector<std::pair<std::string, std::uint64_t>>;

// The outbox in front of a simulated console, ticked every 10 ms as the
// watcher ticks it: each tick reads the log, then types what is due.
struct Sending {
  explicit Sending(SimulatedConsole::Layout layout) : game(layout) {
    game.onCommand = [this](const std::string& command) { typed.emplace_back(command, clock.now); };
  }
  void click(const std::string& line) {
    side.outbox.addOperatorLine(line, clock.now);
    side.outbox.typeDue(clock.now);
  }
  void reply(const std::string& line, std::uint64_t delay = 0) {
    side.outbox.addReply(game.frame, clock.now, clock.now + delay, [line] { return line; });
  }
  void run(const std::map<std::uint64_t, std::function<void(Sending&)>>& events, std::uint64_t until) {
    for (; clock.now <= until; clock.now += 10) {
      if (const auto event = events.find(clock.now); event != events.end()) event->second(*this);
      side.bridge.readLog();
      side.outbox.typeDue(clock.now);
    }
  }

  SimulatedConsole game;
  FakeClock clock;
  testing::StepFailures stepFailures;
  testing::ConsoleSide side{game, clock, stepFailures};
  Typed typed;
};

// The server ignores a command within its second of the one before, the
// program's own replies and the operator's lines alike: each line goes when the
// spacing of 1,150 ms allows, the operator's before the replies that wait.
TEST(Outbox, PanelLinesAndRepliesEachWaitTheirTurnTheOperatorsFirst) {
  using Events = std::map<std::uint64_t, std::function<void(Sending&)>>;
  struct Case {
    const char* what;
    SimulatedConsole::Layout layout;
    Events events;
    Typed expected;
  };
  const auto Full = SimulatedConsole::Layout::Full;
  const Case cases[] = {
      {"a click 300 ms after a reply",
       Full,
       {{0, [](Sending& s) { s.reply("say gg"); }}, {300, [](Sending& s) { s.click("say kick warning"); }}},
       {{"say gg", 0}, {"say kick warning", 1150}}},
      {"two clicks 200 ms apart",
       Full,
       {{0, [](Sending& s) { s.click("amlogin pw"); }}, {200, [](Sending& s) { s.click("amkick Kyle"); }}},
       {{"amlogin pw", 0}, {"amkick Kyle", 1150}}},
      {"a click while a reply waits",
       Full,
       {{0, [](Sending& s) { s.reply("say one"); }},
        {100, [](Sending& s) { s.reply("say two"); }},
        {500, [](Sending& s) { s.click("say hi"); }}},
       {{"say one", 0}, {"say hi", 1150}, {"say two", 2300}}},
      {"a click while the console stalls at an Enter",
       Full,
       {{0,
         [](Sending& s) {
           s.game.stallAtNextMessage(3);  // the input line read, the caret placed, the text put in
           s.click("say first");
         }},
        {200, [](Sending& s) { s.click("say second"); }},
        {3000, [](Sending& s) { s.game.release(); }}},
       // The stalled Enter runs at its release; the spacing counts from the console's next answer.
       {{"say first", 3000}, {"say second", 4150}}},
      {"a click with no console, and one opened after it",
       SimulatedConsole::Layout::Absent,
       {{0, [](Sending& s) { s.click("say nobody"); }}, {500, [](Sending& s) { s.game.open(); }}},
       {}},
      {"a click given up on while the user types for 11 s",
       Full,
       {{0,
         [](Sending& s) {
           s.game.userTypes("say I am typ");
           s.click("say later");
         }},
        {11000, [](Sending& s) { s.game.sendChar(s.game.inputLine, 13); }}},
       {{"say I am typ", 11000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sending sending(c.layout);
    sending.run(c.events, 15000);
    EXPECT_EQ(sending.typed, c.expected);
  }
}

}  // namespace
}  // namespace orvanta
