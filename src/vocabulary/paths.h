#pragma once
// Windows paths held as text: the folder of a file and a file in a folder.

#include <string>
#include <string_view>

namespace orvanta {

// The folder part of a full path: the text before its last "\". "" when there is no "\".
std::string folderOf(std::string_view path);

// The full path of a file in a folder: folder, "\", name.
std::string fileIn(std::string_view folder, std::string_view name);

}  // namespace orvanta
