#include "standin_console/options.h"

#include <cstddef>

#include "standin_console/milliseconds.h"

namespace orvanta::standin {

StandinOptions parseOptions(const std::vector<std::string>& args) {
  StandinOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--race" || option == "--flood-protect") {
      (option == "--race" ? options.race : options.floodProtect) = true;
      continue;
    }
    std::string* text = nullptr;
    if (option == "--name") text = &options.playerName;
    else if (option == "--script") text = &options.scriptPath;
    else if (option == "--transcript") text = &options.transcriptPath;
    else if (option == "--title") text = &options.title;
    else if (option == "--accepted") text = &options.acceptedPath;
    else if (option != "--exit-after" && option != "--log-limit") {
      options.problems.push_back("unknown option " + option);
      continue;
    }
    if (i + 1 == args.size()) {
      options.problems.push_back("no value after " + option);
      break;
    }
    const std::string& value = args[++i];
    if (text) {
      *text = value;
    } else if (option == "--log-limit") {
      // Digits only; the count of milliseconds reads them the same way.
      if (const std::optional<unsigned> limit = parseMilliseconds(value)) {
        options.logLimit = *limit;
      } else {
        options.problems.push_back("not a number of characters: " + option + " " + value);
      }
    } else if (const std::optional<unsigned> ms = parseMilliseconds(value)) {
      options.exitAfterMs = ms;
    } else {
      options.problems.push_back("not a number of milliseconds: " + option + " " + value);
    }
  }
  return options;
}

}  // namespace orvanta::standin
