#include "watcher/win32/profile_file.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace orvanta {

bool heldByAnotherProgram(const std::string& path, FileAccess access) {
  const DWORD rights = access == FileAccess::write ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  const HANDLE file = CreateFileA(path.c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
  }
  // A lock on any part of the file spoils a read of all of it; a write needs no lock of anyone's on it.
  const DWORD lockKind = access == FileAccess::write ? LOCKFILE_EXCLUSIVE_LOCK : 0;
  OVERLAPPED fromTheStart = {};
  bool locked = false;
  if (LockFileEx(file, lockKind | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &fromTheStart) != FALSE) {
    UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &fromTheStart);
  } else {
    locked = GetLastError() == ERROR_LOCK_VIOLATION;
  }
  CloseHandle(file);
  return locked;
}

Win32ProfileFile::Win32ProfileFile(std::string path) : path_(std::move(path)) {}

std::optional<std::string> Win32ProfileFile::readIni(const std::string& section, const std::string& key) {
  // The profile functions can't tell a held file from a missing or read-only one, and must not be given the
  // chance to try: a read that fails half-way leaves them an empty file, which they may keep and write back over
  // every count once the file is free again.
  if (heldByAnotherProgram(path_, FileAccess::read)) return std::nullopt;
  // Room for the longest value and the closing zero: a longer value comes back cut.
  std::vector<char> buffer(kLongestProfileValue + 1, '\0');
  const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(),
                                                static_cast<DWORD>(buffer.size()), path_.c_str());
  return std::string(buffer.data(), length);
}

WriteOutcome Win32ProfileFile::writeIni(const std::string& section, const std::string& key,
                                        const std::string& value) {
  if (heldByAnotherProgram(path_, FileAccess::write)) return WriteOutcome::Held;
  if (WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path_.c_str()) != FALSE) {
    return WriteOutcome::Written;
  }
  // Another program may have taken the file since it was found free.
  return heldByAnotherProgram(path_, FileAccess::write) ? WriteOutcome::Held : WriteOutcome::Refused;
}

}  // namespace orvanta
