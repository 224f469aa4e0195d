#include "app/game_launch.h"

namespace orvanta {

std::string gameCommandLine(std::string_view exePath, std::string_view argumentText) {
  // The argument text goes on untouched: the game parses it, not us.
  std::string line;
  if (exePath.find_first_of(" \t") != std::string_view::npos) {
    line.append("\"").append(exePath).append("\"");
  } else {
    line.append(exePath);
  }
  line.append(" ").append(argumentText);
  return line;
}

std::string gameWorkingFolder(std::string_view gameFolder) {
  std::string folder(gameFolder);
  if (!folder.empty() && folder.back() == ':') folder += '\\';
  return folder;
}

}  // namespace orvanta
