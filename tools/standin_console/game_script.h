#pragma once
// A game replayed from a file: console lines, each printed a while after the one before.
//
// File format, one entry per line:
//   <delay ms><blanks><text>    print <text> <delay ms> after the previous entry
//   # ...                       comment (first non-blank character is '#')
// Blank lines are skipped; a trailing CR is ignored, so Windows line ends work.
// <text> is raw game output and may hold colour codes; it may be empty. A backslash followed by "n" in it is a
// line break: the lines go to the log in one print.

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::standin {

struct ScriptLine {
  unsigned delayMs = 0;
  std::string text;
};

struct GameScript {
  std::vector<ScriptLine> lines;
  std::vector<std::string> problems;  // one per line that could not be read, with its number
};

GameScript parseGameScript(std::string_view fileText);

}  // namespace orvanta::standin
