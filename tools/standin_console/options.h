#pragma once
// The stand-in's command line (the options are listed at the top of main.cpp).

#include <optional>
#include <string>
#include <vector>

namespace orvanta::standin {

struct StandinOptions {
  std::string playerName = "Padawan";
  std::string scriptPath;      // empty: no script
  std::string transcriptPath;  // empty: commands are not recorded
  std::string title = "Stand-in game console";
  std::optional<unsigned> exitAfterMs;
  std::vector<std::string> problems;  // options that were not understood
};

// args: the arguments after the program's own name.
StandinOptions parseOptions(const std::vector<std::string>& args);

}  // namespace orvanta::standin
