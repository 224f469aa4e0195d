#pragma once
// How the game is started from the program's folder.

#include <string>
#include <string_view>

#include "vocabulary/paths.h"

namespace orvanta {

inline constexpr const char* kGameExecutable = "jk2mp.exe";

// The game's command line: its path, in double quotes when the path holds a
// blank, one blank, then the argument text exactly as the program received it.
std::string gameCommandLine(std::string_view exePath, std::string_view argumentText);

// The full path of the game beside the program.
inline std::string gamePathIn(std::string_view folder) { return fileIn(folder, kGameExecutable); }

// The working folder the game is started in: its own, since it loads its data
// relative to it. A bare drive ("C:") becomes its root: alone it would name the
// drive's current folder instead.
std::string gameWorkingFolder(std::string_view gameFolder);

}  // namespace orvanta
