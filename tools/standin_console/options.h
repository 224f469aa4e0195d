#pragma once
// The stand-in's command line (the options are listed at the top of main.cpp).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "standin_console/console_text.h"
#include "standin_console/game_server.h"

namespace orvanta::standin {

struct StandinOptions {
  std::string playerName = "Padawan";
  std::string scriptPath;      // empty: no script
  std::string transcriptPath;  // empty: commands are not recorded
  std::string title = "Stand-in game console";
  std::string acceptedPath;    // empty: the chat the server took is not recorded
  std::optional<unsigned> exitAfterMs;
  std::size_t logLimit = PrintBudget::kLimit;  // characters printed before the log starts afresh; 0: never
  bool race = false;           // another player's chat line after every message from outside
  bool floodProtect = false;   // the server ignores a command within a second of the one before
  ServerTiming server;
  std::vector<std::string> problems;  // options that were not understood
};

// args: the arguments after the program's own name.
StandinOptions parseOptions(const std::vector<std::string>& args);

}  // namespace orvanta::standin
