/*
 * One index moves past leading blanks, the program's name and the blanks after it, and what
 * remains is copied out.
 */
#include "app/command_line.h"

#include "vocabulary/numbers.h"

namespace orvanta {

namespace {

std::size_t skipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

}  // namespace

std::string argumentTextOf(std::string_view commandLine) {
  std::size_t at = skipBlanks(commandLine, 0);
  if (at < commandLine.size() && commandLine[at] == '"') {
    std::size_t closing = commandLine.find('"', at + 1);
    if (closing == std::string_view::npos) return {};
    at = closing + 1;
  } else {
    while (at < commandLine.size() && !isBlank(commandLine[at])) ++at;
  }
  // The index never passes the end, so substr can't throw; a name alone gives an empty string.
  return std::string(commandLine.substr(skipBlanks(commandLine, at)));
}

}  // namespace orvanta
