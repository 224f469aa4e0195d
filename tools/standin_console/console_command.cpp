/*
 * Turns a typed line into commands the window can run, and builds the lines it prints for the name
 * echo and for chat. ConsoleWindow splits a line first, then parses each part when its turn comes
 * in the message loop. No state is kept between calls, and a say or hang without a usable argument
 * stays Other.
 */
#include "standin_console/console_command.h"

#include <algorithm>
#include <cstddef>

#include "standin_console/milliseconds.h"

namespace orvanta::standin {

namespace {

// Folds only A to Z in `word`, so `lowercase` must already be in lower case to match.
bool sameWord(std::string_view word, std::string_view lowercase) {
  if (word.size() != lowercase.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = (word[i] >= 'A' && word[i] <= 'Z') ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
    if (c != lowercase[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> splitCommands(std::string_view line) {
  // Starts with one empty part, so the result is never empty: "a;;b" gives "a", "" and "b".
  std::vector<std::string> commands(1);
  bool quoted = false;
  for (char c : line) {
    // The quote stays in the text; one left open shields every later ";".
    if (c == '"') quoted = !quoted;
    if (c == ';' && !quoted) {
      commands.emplace_back();
    } else {
      commands.back() += c;
    }
  }
  return commands;
}

ConsoleCommand parseCommand(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  const std::size_t wordEnd = line.find(' ');
  const std::string_view word = line.substr(0, wordEnd);
  std::string_view argument;
  if (wordEnd != std::string_view::npos) {
    argument = line.substr(wordEnd);
    // With only blanks left, the search gives npos, which min cuts to the size, leaving an empty
    // argument.
    argument.remove_prefix(std::min(argument.find_first_not_of(' '), argument.size()));
  }

  ConsoleCommand command;
  command.argument = std::string(argument);
  if (sameWord(word, "say")) {
    // Nothing to speak: the game sends no chat.
    if (!argument.empty()) command.kind = CommandKind::Say;
  } else if (sameWord(word, "echo")) {
    command.kind = CommandKind::Echo;
  } else if (sameWord(word, "name")) {
    command.kind = CommandKind::Name;
  } else if (sameWord(word, "quit")) {
    command.kind = CommandKind::Quit;
  } else if (sameWord(word, "hang")) {
    if (const std::optional<unsigned> ms = parseMilliseconds(argument)) {
      command.kind = CommandKind::Hang;
      command.milliseconds = *ms;
    }
  }
  return command;
}

std::string nameEchoLine(std::string_view playerName) {
  return "\"name\" is:\"" + std::string(playerName) + "^7\" default:\"Padawan^7\"";
}

// Colour codes stay in here; consoleText drops them at printing.
std::string chatLine(std::string_view playerName, std::string_view text) {
  return std::string(playerName) + "^7: ^2" + std::string(text);
}

}  // namespace orvanta::standin
