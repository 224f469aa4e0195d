#pragma once
// How the game is started from the program's folder.

#include <string>
#include <string_view>

namespace orvanta {

inline constexpr const char* kGameExecutable = "jk2mp.exe";

// The game's command line: its path, in double quotes when the path holds a
// blank, one blank, then the argument text exactly as the program received it.
std::string gameCommandLine(std::string_view exePath, std::string_view argumentText);

// The folder part of a full module path: the text before its last "\".
// "" when there is no "\".
std::string folderOf(std::string_view modulePath);

// The full path of a file in a folder: folder, "\", name.
std::string fileIn(std::string_view folder, std::string_view name);

// The full path of the game beside the program.
inline std::string gamePathIn(std::string_view folder) { return fileIn(folder, kGameExecutable); }

}  // namespace orvanta
