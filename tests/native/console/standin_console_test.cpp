// The stand-in console's own rules: how printed text reaches its log, the game
// scripts it replays, the commands it acts on, the server it sends them to and
// its command line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "standin_console/console_command.h"
#include "standin_console/console_text.h"
#include "standin_console/game_script.h"
#include "standin_console/game_server.h"
#include "standin_console/options.h"

namespace orvanta::standin {
namespace {

// A colour code is a caret with an ASCII letter or digit after it; a caret before anything else,
// such as the first one in "^^1", is printed as it stands. A CR shares a break only with an LF
// directly after it, so "\r\r\n\n\r" is four breaks, and a code between the two, as in "split",
// leaves two breaks.
TEST(StandinConsoleText, DropsColourCodesAndWritesLineBreaksAsCrLf) {
  const struct {
    std::string printed;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"one\ntwo\n", "one\r\ntwo\r\n"},
      {"kept\r\nonce", "kept\r\nonce"},
      {"lone\rcarriage return", "lone\r\ncarriage return"},
      {"\r\r\n\n\r", "\r\n\r\n\r\n\r\n"},
      {"split ^1\r^2\n pair", "split \r\n\r\n pair"},
      {"^1Mira ^7Sol^7: ^2gg", "Mira Sol: gg"},
      {"^a^Z^9", ""},
      {"^^1", "^"},
      {"^ ^! 5^", "^ ^! 5^"},
      {"^\n", "^\r\n"},
      {"caf\xE9 ^\xE9", "caf\xE9 ^\xE9"},
  };
  for (const auto& c : cases) EXPECT_EQ(consoleText(c.printed), c.shown) << c.printed;
}

TEST(StandinPrintBudget, StartsAfreshOncePrintsSinceTheLastFreshStartPassTheLimit) {
  // The limit is 32,767 characters. 32000 + 767 reaches it exactly and still appends; after 32767
  // one more character passes it and the count restarts at that 1, so 32766 fits and the next 1
  // does not. A print of 40000 leaves the count above the limit, so even one character starts
  // afresh again.
  const struct {
    const char* name;
    std::vector<std::size_t> lengths;
    std::vector<bool> afresh;
  } cases[] = {
      {"up to the limit appends", {32000, 767, 0}, {false, false, false}},
      {"one past it starts afresh, counting from that print", {32767, 1, 32766, 1}, {false, true, false, true}},
      {"a print longer than the limit, and the one after it", {40000, 1}, {true, true}},
  };
  for (const auto& c : cases) {
    PrintBudget budget;
    std::vector<bool> afresh;
    for (std::size_t length : c.lengths) afresh.push_back(budget.startsAfresh(length));
    EXPECT_EQ(afresh, c.afresh) << c.name;
  }
}

TEST(StandinGameScript, ReadsTimedLinesAndNamesTheLinesItCannotRead) {
  // Blanks before the delay and the CR of a CRLF are dropped, but trailing blanks belong to the
  // text, and a delay alone gives an empty text. A # opens a comment only as the first thing on
  // its line. The ten digits of 1234567890 would fit in 32 bits and are refused all the same.
  const GameScript script = parseGameScript(
      "# a comment\n"
      "\n"
      "300\t------- Server Initialization -------\r\n"
      "  0   \"name\" is:\"Tavik Rhee^7\" default:\"Padawan^7\"\n"
      "   # an indented comment\n"
      "1500\tTavik Rhee^7: ^2!time  \n"
      "250\n"
      "soon\tno delay\n"
      "12x\tbad delay\n"
      "1234567890\ttoo long\n"
      "2000\t#not a comment");
  const std::vector<std::pair<unsigned, std::string>> expected = {
      {300, "------- Server Initialization -------"},
      {0, "\"name\" is:\"Tavik Rhee^7\" default:\"Padawan^7\""},
      {1500, "Tavik Rhee^7: ^2!time  "},
      {250, ""},
      {2000, "#not a comment"},
  };
  std::vector<std::pair<unsigned, std::string>> lines;
  for (const ScriptLine& line : script.lines) lines.push_back({line.delayMs, line.text});
  EXPECT_EQ(lines, expected);
  // Blank lines and comments count towards the line numbers, and a bad line does not stop the
  // reading: the one at 2000 still gets in.
  EXPECT_EQ(script.problems, (std::vector<std::string>{"line 8: no delay in milliseconds",
                                                       "line 9: no delay in milliseconds",
                                                       "line 10: no delay in milliseconds"}));
}

TEST(StandinCommands, TheFirstWordInAnyCaseNamesTheCommand) {
  // "say" and "hang" become Other without a usable argument, while a bare "name" stays Name.
  // Blanks around the first word are skipped, but those at the end of the argument are kept, and
  // "hang soon" keeps its argument although it is Other.
  const struct {
    std::string line;
    CommandKind kind;
    std::string argument;
    unsigned milliseconds;
  } cases[] = {
      {"say hello there ", CommandKind::Say, "hello there ", 0},
      {"  SAY   spaced out", CommandKind::Say, "spaced out", 0},
      {"say", CommandKind::Other, "", 0},
      {"say    ", CommandKind::Other, "", 0},
      {"sayhello", CommandKind::Other, "", 0},
      {"echo ^1red", CommandKind::Echo, "^1red", 0},
      {"name", CommandKind::Name, "", 0},
      {"name New Guy", CommandKind::Name, "New Guy", 0},
      {"hang 3000", CommandKind::Hang, "3000", 3000},
      {"hang", CommandKind::Other, "", 0},
      {"hang soon", CommandKind::Other, "soon", 0},
      {"Quit", CommandKind::Quit, "", 0},
      {"quitter", CommandKind::Other, "", 0},
      {"g_gravity 800", CommandKind::Other, "800", 0},
      {"", CommandKind::Other, "", 0},
  };
  for (const auto& c : cases) {
    const ConsoleCommand command = parseCommand(c.line);
    EXPECT_EQ(command.kind, c.kind) << c.line;
    EXPECT_EQ(command.argument, c.argument) << c.line;
    EXPECT_EQ(command.milliseconds, c.milliseconds) << c.line;
  }
}

// Quotes and the blanks after a semicolon stay in the part; parseCommand skips the blanks in front
// of the word. An empty line yields one empty part, not none.
TEST(StandinCommands, ALineRunsEachPartBetweenSemicolonsOutsideQuotes) {
  EXPECT_EQ(splitCommands("say hi"), (std::vector<std::string>{"say hi"}));
  EXPECT_EQ(splitCommands("say x;quit; was sabered"), (std::vector<std::string>{"say x", "quit", " was sabered"}));
  EXPECT_EQ(splitCommands("say \"a;b\";quit"), (std::vector<std::string>{"say \"a;b\"", "quit"}));
  EXPECT_EQ(splitCommands(""), (std::vector<std::string>{""}));
}

TEST(StandinCommands, NameEchoAndChatAppearInTheLogAsTheGameShowsThem) {
  EXPECT_EQ(consoleText(nameEchoLine("Tavik Rhee") + "\n"), "\"name\" is:\"Tavik Rhee\" default:\"Padawan\"\r\n");
  EXPECT_EQ(consoleText(chatLine("Tavik Rhee", "5 kills")), "Tavik Rhee: 5 kills");
}

// Without the network's delay, what the server's frames and its flood protection alone make of the times the
// commands were sent.
TEST(StandinGameServer, ReadsACommandAtItsFirstFrameAndIgnoresOneReadWithinASecondOfTheFrameBefore) {
  // A command is read at the first multiple of frameMs at or after its arrival, and the flood rule
  // compares those frame times, not the times sent. Sent at 1 and 1000, two commands are read at
  // 50 and 1000, only 950 ms apart, so the second is ignored. In the fourth case 1200 is far
  // enough from 0 but only 700 ms after the ignored 500, so it is ignored too.
  const struct {
    const char* name;
    bool floodProtect;
    unsigned frameMs;
    std::vector<unsigned long long> sentMs;
    std::vector<unsigned long long> readMs;
    std::vector<bool> taken;
  } cases[] = {
      {"read a second apart", true, 50, {0, 1000}, {0, 1000}, {true, true}},
      {"sent 999 ms apart, read 950 ms apart", true, 50, {1, 1000}, {50, 1000}, {true, false}},
      {"sent 951 ms apart, read a second apart", true, 50, {50, 1001}, {50, 1050}, {true, true}},
      {"an ignored command starts the second afresh", true, 50, {0, 500, 1200, 2200}, {0, 500, 1200, 2200},
       {true, false, false, true}},
      {"several commands in one frame", true, 50, {1, 2, 1049}, {50, 50, 1050}, {true, false, true}},
      {"longer frames, sent 1,049 ms apart", true, 100, {1, 1050}, {100, 1100}, {true, true}},
      {"longer frames, sent 999 ms apart", true, 100, {101, 1100}, {200, 1100}, {true, false}},
      {"no flood protection: all taken, still read at frames", false, 50, {1, 2, 30, 51}, {50, 50, 50, 100},
       {true, true, true, true}},
  };
  for (const auto& c : cases) {
    // A zero maximum delay makes arrival equal sending and the answer equal the frame. The flood
    // rule depends on earlier commands, so each case needs a new server.
    GameServer server(c.floodProtect, {.frameMs = c.frameMs, .maxDelayMs = 0, .seed = 1});
    std::vector<unsigned long long> frames;
    std::vector<bool> taken;
    for (unsigned long long sent : c.sentMs) {
      const ServerVerdict verdict = server.send(sent);
      EXPECT_EQ(verdict.arrivedMs, sent) << c.name;
      EXPECT_EQ(verdict.answerMs, verdict.frameMs) << c.name;
      frames.push_back(verdict.frameMs);
      taken.push_back(verdict.taken);
    }
    EXPECT_EQ(frames, c.readMs) << c.name;
    EXPECT_EQ(taken, c.taken) << c.name;
  }
}

TEST(StandinGameServer, DelaysEachWayAreDrawnFromZeroToTheMaximumAndKeepTheCommandsInOrder) {
  constexpr unsigned kFrameMs = 50;
  constexpr unsigned kMaxDelayMs = 60;
  for (unsigned seed = 1; seed <= 5; ++seed) {
    // Commands far apart: each delay as drawn.
    GameServer apart(false, {.frameMs = kFrameMs, .maxDelayMs = kMaxDelayMs, .seed = seed});
    std::vector<unsigned long long> there;
    std::vector<unsigned long long> back;
    // A round trip takes less than 60 + 50 + 60 = 170 ms, so at 1,000 ms apart no command is held
    // back for the one before, and the differences are the bare delays.
    for (unsigned long long sent = 0; sent < 1000ull * 2000; sent += 1000) {
      const ServerVerdict verdict = apart.send(sent);
      there.push_back(verdict.arrivedMs - sent);
      back.push_back(verdict.answerMs - verdict.frameMs);
    }
    for (const std::vector<unsigned long long>* delays : {&there, &back}) {
      EXPECT_EQ(*std::min_element(delays->begin(), delays->end()), 0u) << seed;
      EXPECT_EQ(*std::max_element(delays->begin(), delays->end()), kMaxDelayMs) << seed;
    }

    // Commands 7 ms apart: often a later one would overtake an earlier one, were they not kept in order.
    GameServer close(false, {.frameMs = kFrameMs, .maxDelayMs = kMaxDelayMs, .seed = seed});
    ServerVerdict previous;
    for (unsigned long long sent = 0; sent < 7 * 2000; sent += 7) {
      const ServerVerdict verdict = close.send(sent);
      // Keeping the order moves an arrival no further than the previous one: if the command sent
      // at 0 arrives at 60, one sent at 7 with a delay of 10 arrives at 60 instead of 17. The
      // answers obey the same bounds, counted from the frame.
      EXPECT_GE(verdict.arrivedMs, std::max(sent, previous.arrivedMs));
      EXPECT_LE(verdict.arrivedMs, std::max(sent + kMaxDelayMs, previous.arrivedMs));
      EXPECT_GE(verdict.frameMs, verdict.arrivedMs);
      EXPECT_LT(verdict.frameMs, verdict.arrivedMs + kFrameMs);
      EXPECT_EQ(verdict.frameMs % kFrameMs, 0u);
      EXPECT_GE(verdict.answerMs, std::max(verdict.frameMs, previous.answerMs));
      EXPECT_LE(verdict.answerMs, std::max(verdict.frameMs + kMaxDelayMs, previous.answerMs));
      previous = verdict;
    }
  }
}

TEST(StandinGameServer, TheSameSeedDrawsTheSameDelaysAnotherSeedOthers) {
  // Each call builds a new server, so the sequence of delays starts again from the seed.
  const auto arrivals = [](unsigned seed) {
    GameServer server(true, {.frameMs = 50, .maxDelayMs = 60, .seed = seed});
    std::vector<unsigned long long> arrived;
    for (unsigned long long sent = 0; sent < 20000; sent += 1000) arrived.push_back(server.send(sent).arrivedMs);
    return arrived;
  };
  EXPECT_EQ(arrivals(7), arrivals(7));
  EXPECT_NE(arrivals(7), arrivals(8));
}

// As measured against the real server: with up to 60 ms of jitter, 6 to 23% of the second of two commands typed
// exactly a second apart are ignored, none at 1,100 ms apart.
TEST(StandinGameServer, WithTheDefaultTimingSomeCommandsTypedASecondApartAreIgnoredNoneAtOneSecondAndATenth) {
  const auto ignoredShare = [](unsigned long long apartMs) {
    GameServer server(true, ServerTiming{});
    int ignored = 0;
    const int pairs = 2000;
    // Pairs far apart, each at another point of the server's frame.
    for (int pair = 0; pair < pairs; ++pair) {
      // 3001 is one more than a multiple of 50, so with 50 ms frames successive pairs begin one
      // millisecond further into the frame. At least 1,901 ms also remain before the next pair,
      // enough for its first command to be taken whatever became of the last one.
      const unsigned long long first = 3001ull * static_cast<unsigned long long>(pair);
      EXPECT_TRUE(server.send(first).taken);
      if (!server.send(first + apartMs).taken) ++ignored;
    }
    return static_cast<double>(ignored) / pairs;
  };
  const double atASecond = ignoredShare(1000);
  EXPECT_GE(atASecond, 0.06);
  EXPECT_LE(atASecond, 0.23);
  // With 50 ms frames and delays up to 60 ms, the second command arrives at least 1,040 ms after
  // the first. Frame times are multiples of 50, so they then differ by at least 1,000 and the
  // share is exactly zero. At 1,000 ms apart the same reckoning allows a difference of 900.
  EXPECT_EQ(ignoredShare(1100), 0.0);
}

TEST(StandinGameServer, KeepsTheFirst150CharactersOfAChatText) {
  const std::string longest(150, 'x');
  // Colour codes count towards the 150: "^1" leaves room for only 148 of the x's.
  const struct {
    std::string text;
    std::string kept;
  } cases[] = {
      {"", ""},
      {"gg", "gg"},
      {longest, longest},
      {longest + "y", longest},
      {"^1" + longest, "^1" + longest.substr(2)},
  };
  for (const auto& c : cases) EXPECT_EQ(GameServer::keptChatText(c.text), c.kept) << c.text;
}

TEST(StandinOptions, ReadsEachOptionWithItsValueAndReportsTheRest) {
  // --flood-protect and --race stand alone; the other options here take the next argument as their
  // value.
  const StandinOptions options = parseOptions(
      {"--name", "Tavik Rhee", "--script", "C:\\a b\\game.txt", "--transcript", "t.txt", "--title", "Console",
       "--exit-after", "5000", "--accepted", "a.txt", "--log-limit", "0", "--flood-protect", "--race",
       "--server-frame", "25", "--delay-max", "0", "--seed", "77"});
  EXPECT_EQ(options.playerName, "Tavik Rhee");
  EXPECT_EQ(options.scriptPath, "C:\\a b\\game.txt");
  EXPECT_EQ(options.transcriptPath, "t.txt");
  EXPECT_EQ(options.title, "Console");
  EXPECT_EQ(options.exitAfterMs, 5000u);
  EXPECT_EQ(options.acceptedPath, "a.txt");
  EXPECT_EQ(options.logLimit, 0u);
  EXPECT_TRUE(options.floodProtect);
  EXPECT_TRUE(options.race);
  EXPECT_EQ(options.server.frameMs, 25u);
  EXPECT_EQ(options.server.maxDelayMs, 0u);
  EXPECT_EQ(options.server.seed, 77u);
  EXPECT_TRUE(options.problems.empty());

  const StandinOptions defaults = parseOptions({});
  EXPECT_EQ(defaults.logLimit, 32767u);
  EXPECT_FALSE(defaults.floodProtect);
  EXPECT_EQ(defaults.server.frameMs, 50u);
  EXPECT_EQ(defaults.server.maxDelayMs, 60u);

  // A rejected option keeps its default and parsing goes on, so the problems come in argument
  // order. A bad value is consumed with its option: "soon" and "-1" are not reported again as
  // unknown options.
  const StandinOptions wrong = parseOptions({"--loud", "--exit-after", "soon", "--log-limit", "-1", "--server-frame",
                                             "0", "--seed", "x1", "--name"});
  EXPECT_EQ(wrong.playerName, "Padawan");
  EXPECT_EQ(wrong.exitAfterMs, std::nullopt);
  EXPECT_EQ(wrong.server.frameMs, 50u);
  EXPECT_EQ(wrong.server.seed, defaults.server.seed);
  EXPECT_EQ(wrong.problems, (std::vector<std::string>{"unknown option --loud",
                                                      "not a number of milliseconds: --exit-after soon",
                                                      "not a number of characters: --log-limit -1",
                                                      "a server frame lasts at least 1 ms: --server-frame 0",
                                                      "not a number: --seed x1", "no value after --name"}));
}

}  // namespace
}  // namespace orvanta::standin
