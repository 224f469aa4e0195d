#include "watcher/win32/record_files.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "watcher/win32/profile_file.h"

namespace orvanta {

namespace {

// The most that one ReadFile call is asked for.
constexpr DWORD kLargestRead = 1 << 24;

std::optional<std::string> readAll(HANDLE file) {
  LARGE_INTEGER size = {};
  if (GetFileSizeEx(file, &size) == FALSE) return std::nullopt;
  std::string text(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, kLargestRead));
    DWORD read = 0;
    if (ReadFile(file, text.data() + done, wanted, &read, nullptr) == FALSE) return std::nullopt;
    if (read == 0) break;  // cut shorter meanwhile
    done += read;
  }
  text.resize(done);
  return text;
}

}  // namespace

std::optional<std::string> wholeFileText(const std::string& path) {
  if (path.empty()) return std::string();
  // Another program's lock on a part of the file spoils a read of the whole, but not every system's read says so.
  if (heldByAnotherProgram(path, FileAccess::read)) return std::nullopt;
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::string();
    return std::nullopt;
  }
  std::optional<std::string> text = readAll(file);
  CloseHandle(file);
  return text;
}

Win32RecordFiles::Win32RecordFiles(Win32VictimFile& victims, std::string journalPath)
    : victims_(victims), journalPath_(std::move(journalPath)) {}

}  // namespace orvanta
