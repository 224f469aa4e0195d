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

std::string folderOf(std::string_view modulePath) {
  std::size_t slash = modulePath.rfind('\\');
  return slash == std::string_view::npos ? std::string() : std::string(modulePath.substr(0, slash));
}

std::string fileIn(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path.append(name);
}

}  // namespace orvanta
