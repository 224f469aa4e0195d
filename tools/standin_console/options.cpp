/*
 * Walks the arguments once, left to right, and fills a struct that starts out with its defaults.
 * Text values are stored as given and numbers go through parseMilliseconds. What can't be used
 * becomes an entry in problems, and the field keeps the value it had.
 */
#include "standin_console/options.h"

#include <cstddef>

#include "standin_console/milliseconds.h"

namespace orvanta::standin {

namespace {

// What the value of a numeric option is; nullptr for an option that takes no number.
const char* numberOf(const std::string& option) {
  // The wording goes into the message for a bad value, as in "not a number: --seed x".
  if (option == "--exit-after" || option == "--server-frame" || option == "--delay-max") {
    return "a number of milliseconds";
  }
  if (option == "--log-limit") return "a number of characters";
  if (option == "--seed") return "a number";
  return nullptr;
}

}  // namespace

StandinOptions parseOptions(const std::vector<std::string>& args) {
  StandinOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--race" || option == "--flood-protect") {
      (option == "--race" ? options.race : options.floodProtect) = true;
      continue;
    }
    // For a known option just one of text and number is set: text points at the field to fill.
    std::string* text = nullptr;
    if (option == "--name") text = &options.playerName;
    else if (option == "--script") text = &options.scriptPath;
    else if (option == "--transcript") text = &options.transcriptPath;
    else if (option == "--title") text = &options.title;
    else if (option == "--accepted") text = &options.acceptedPath;
    const char* number = numberOf(option);
    if (!text && !number) {
      options.problems.push_back("unknown option " + option);
      continue;
    }
    if (i + 1 == args.size()) {
      options.problems.push_back("no value after " + option);
      break;
    }
    // Taken whatever it looks like: "--name --race" calls the player "--race" and leaves the race
    // off.
    const std::string& value = args[++i];
    if (text) {
      *text = value;
      continue;
    }
    // Digits only, every number the same way as a count of milliseconds.
    const std::optional<unsigned> read = parseMilliseconds(value);
    if (!read) {
      options.problems.push_back(std::string("not ") + number + ": " + option + " " + value);
    } else if (option == "--exit-after") {
      // Stays optional, so a given 0 differs from no option at all.
      options.exitAfterMs = read;
    } else if (option == "--log-limit") {
      options.logLimit = *read;
    } else if (option == "--delay-max") {
      options.server.maxDelayMs = *read;
    } else if (option == "--seed") {
      options.server.seed = *read;
    } else if (*read == 0) {
      // Only --server-frame gets this far; 0 is refused because GameServer divides by the frame
      // length.
      options.problems.push_back("a server frame lasts at least 1 ms: " + option + " " + value);
    } else {
      options.server.frameMs = *read;
    }
  }
  return options;
}

}  // namespace orvanta::standin
