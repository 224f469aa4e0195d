/*
 * Cuts the script text into lines from the front and turns each into a timed entry or a numbered
 * problem, so one unreadable line doesn't stop the rest.
 */
#include "standin_console/game_script.h"

#include "standin_console/milliseconds.h"
#include "vocabulary/numbers.h"

namespace orvanta::standin {

GameScript parseGameScript(std::string_view fileText) {
  GameScript script;
  std::size_t number = 0;
  while (!fileText.empty()) {
    // Counted before blank lines and comments are skipped, so a problem names the line's place in
    // the file.
    ++number;
    const std::size_t end = fileText.find('\n');
    std::string_view line = fileText.substr(0, end);
    fileText.remove_prefix(end == std::string_view::npos ? fileText.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;

    std::size_t digits = first;
    while (digits < line.size() && !isBlank(line[digits])) ++digits;
    // The whole first word must be a number: "250 hi" waits 250 ms, while "250ms hi" is a problem.
    const std::optional<unsigned> delay = parseMilliseconds(line.substr(first, digits - first));
    if (!delay) {
      script.problems.push_back("line " + std::to_string(number) + ": no delay in milliseconds");
      continue;
    }
    while (digits < line.size() && isBlank(line[digits])) ++digits;
    script.lines.push_back({*delay, std::string(line.substr(digits))});
  }
  return script;
}

}  // namespace orvanta::standin
