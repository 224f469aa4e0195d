// The stand-in console's own rules: how printed text reaches its log, the game
// scripts it replays, the commands it acts on and its command line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standin_console/console_command.h"
#include "standin_console/console_text.h"
#include "standin_console/game_script.h"
#include "standin_console/options.h"

namespace orvanta::standin {
namespace {

TEST(StandinConsoleText, DropsColourCodesAndWritesLineBreaksAsCrLf) {
  const struct {
    std::string printed;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"one\ntwo\n", "one\r\ntwo\r\n"},
      {"kept\r\nonce", "kept\r\nonce"},
      {"lone\rcarriage return", "lone\rcarriage return"},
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
  EXPECT_EQ(script.problems, (std::vector<std::string>{"line 8: no delay in milliseconds",
                                                       "line 9: no delay in milliseconds",
                                                       "line 10: no delay in milliseconds"}));
}

TEST(StandinCommands, TheFirstWordInAnyCaseNamesTheCommand) {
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

TEST(StandinOptions, ReadsEachOptionWithItsValueAndReportsTheRest) {
  const StandinOptions options = parseOptions({"--name", "Tavik Rhee", "--script", "C:\\a b\\game.txt", "--transcript",
                                               "t.txt", "--title", "Console", "--exit-after", "5000"});
  EXPECT_EQ(options.playerName, "Tavik Rhee");
  EXPECT_EQ(options.scriptPath, "C:\\a b\\game.txt");
  EXPECT_EQ(options.transcriptPath, "t.txt");
  EXPECT_EQ(options.title, "Console");
  EXPECT_EQ(options.exitAfterMs, 5000u);
  EXPECT_TRUE(options.problems.empty());

  const StandinOptions wrong = parseOptions({"--loud", "--exit-after", "soon", "--name"});
  EXPECT_EQ(wrong.playerName, "Padawan");
  EXPECT_EQ(wrong.exitAfterMs, std::nullopt);
  EXPECT_EQ(wrong.problems, (std::vector<std::string>{"unknown option --loud",
                                                      "not a number of milliseconds: --exit-after soon",
                                                      "no value after --name"}));
}

}  // namespace
}  // namespace orvanta::standin
