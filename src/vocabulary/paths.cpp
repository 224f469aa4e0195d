/*
 * Splits and joins Windows paths purely as text, without consulting the disk.
 */
#include "vocabulary/paths.h"

namespace orvanta {

std::string folderOf(std::string_view path) {
  std::size_t slash = path.rfind('\\');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string fileIn(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // An empty folder yields the bare name, and "C:\" gets no second backslash.
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path.append(name);
}

}  // namespace orvanta
