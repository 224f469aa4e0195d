#include "watcher/win32/file_system.h"

#include <windows.h>

#include "vocabulary/paths.h"

namespace orvanta {

bool Win32FileSystem::exists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32FileSystem::createFoldersFor(const std::string& path) {
  const std::string folder = folderOf(path);
  if (folder.empty()) return false;
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  // A drive ("C:") or a share has no parent to make; it either is there or it isn't.
  if (folderOf(folder).empty() || !createFoldersFor(folder)) return false;
  return CreateDirectoryA(folder.c_str(), nullptr) != FALSE || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool Win32FileSystem::copyFile(const std::string& from, const std::string& to) {
  // Never over an existing file: that would be a per-user copy with counts of its own.
  if (CopyFileA(from.c_str(), to.c_str(), TRUE) == FALSE) return false;
  // The copy takes over the file's attributes; a read-only one would refuse every count it is there for.
  makeWritable(to);
  return true;
}

bool Win32FileSystem::makeWritable(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) == 0) return false;
  const DWORD writable = attributes & ~DWORD{FILE_ATTRIBUTE_READONLY};
  // No attributes at all would mean "leave them as they are" to the system: then the file is "normal".
  return SetFileAttributesA(path.c_str(), writable == 0 ? FILE_ATTRIBUTE_NORMAL : writable) != FALSE;
}

}  // namespace orvanta
