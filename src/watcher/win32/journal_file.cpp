#include "watcher/win32/journal_file.h"

#include <windows.h>
#include <shlobj.h>

#include <optional>
#include <utility>

#include "vocabulary/paths.h"
#include "watcher/win32/file_system.h"

namespace orvanta {

namespace {

constexpr const char* kJournalFolder = "Orvanta";
constexpr const char* kJournalFileName = "journal.csv";

// Another program holding the file, or a part of it, may let go of it soon; anything else stays as it is.
AppendOutcome outcomeOf(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? AppendOutcome::Held
                                                                            : AppendOutcome::Refused;
}

// Open for appending only, so that nothing the file holds can be written over; others may go on reading it.
HANDLE openForAppending(const std::string& path) {
  return CreateFileA(path.c_str(), FILE_READ_DATA | FILE_APPEND_DATA | SYNCHRONIZE, FILE_SHARE_READ, nullptr,
                     OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool writeWhole(HANDLE file, std::string_view bytes) {
  LARGE_INTEGER none = {};
  // Appending only writes at the end anyway; this makes sure of it where a system would not.
  if (SetFilePointerEx(file, none, nullptr, FILE_END) == FALSE) return false;
  DWORD written = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != FALSE &&
         written == bytes.size();
}

// What goes ahead of the rows: the header in a new or empty file, and a line break after a last line that has
// none (cut by a crash or a full disk, or edited by hand), so that the first row begins a line of its own.
// nullopt when the file's end can't be read.
std::optional<std::string_view> leadOf(HANDLE file, std::string_view header) {
  LARGE_INTEGER size = {};
  if (GetFileSizeEx(file, &size) == FALSE) return std::nullopt;
  if (size.QuadPart == 0) return header;
  LARGE_INTEGER lastByte = {};
  lastByte.QuadPart = -1;
  char last = 0;
  DWORD read = 0;
  if (SetFilePointerEx(file, lastByte, nullptr, FILE_END) == FALSE ||
      ReadFile(file, &last, 1, &read, nullptr) == FALSE || read != 1) {
    return std::nullopt;
  }
  return last == '\n' ? std::string_view() : std::string_view("\r\n");
}

Appended appendTo(HANDLE file, std::string_view header, const std::vector<std::string>& rows) {
  Appended appended;
  const std::optional<std::string_view> lead = leadOf(file, header);
  if (!lead || (!lead->empty() && !writeWhole(file, *lead))) return {outcomeOf(GetLastError()), 0};
  for (const std::string& row : rows) {
    if (!writeWhole(file, row)) return {outcomeOf(GetLastError()), appended.rows};
    ++appended.rows;
  }
  return appended;
}

}  // namespace

std::string userJournalPath() {
  char folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return {};
  return fileIn(fileIn(folder, kJournalFolder), kJournalFileName);
}

Win32JournalFile::Win32JournalFile(std::string path) : path_(std::move(path)) {}

Appended Win32JournalFile::append(std::string_view header, const std::vector<std::string>& rows) {
  if (path_.empty()) return {AppendOutcome::Refused, 0};
  HANDLE file = openForAppending(path_);
  // The folder is made when the first line comes, and again should it have gone meanwhile.
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_PATH_NOT_FOUND &&
      Win32FileSystem().createFoldersFor(path_)) {
    file = openForAppending(path_);
  }
  if (file == INVALID_HANDLE_VALUE) return {outcomeOf(GetLastError()), 0};
  const Appended appended = appendTo(file, header, rows);
  CloseHandle(file);
  return appended;
}

}  // namespace orvanta
