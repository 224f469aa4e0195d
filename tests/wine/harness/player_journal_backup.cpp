#include "harness/player_journal_backup.h"

#include <windows.h>
#include <shlobj.h>

#include "test_support/file_bytes.h"

namespace orvanta::harness {

namespace {

constexpr const char* kFolderName = "\\Orvanta";
constexpr const char* kFileName = "\\journal.csv";
constexpr const char* kBackupName = "\\Orvanta.journal.csv.orvanta-test-backup";
// Written only where the player had no journal; it says whether the folder was there.
constexpr const char* kNoJournalNoteName = "\\Orvanta.journal.csv.orvanta-test-none";
constexpr const char* kFolderWasThere = "folder";
constexpr const char* kNoFolder = "no folder";

std::string appData() {
  char folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return {};
  return folder;
}

bool exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool removeIfThere(const std::string& path) {
  if (DeleteFileA(path.c_str()) != FALSE) return true;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool writeNote(const std::string& path, const std::string& text) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool whole = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE &&
                     written == text.size();
  CloseHandle(file);
  if (!whole) removeIfThere(path);
  return whole;
}

}  // namespace

std::string journalPath() {
  const std::string folder = appData();
  return folder.empty() ? std::string() : folder + kFolderName + kFileName;
}

bool setPlayerJournalAside() {
  const std::string folder = appData();
  if (folder.empty() || !putPlayerJournalBack()) return false;
  if (exists(journalPath())) {
    // A rename, all or nothing: the journal is either where it was or set aside.
    return MoveFileExA(journalPath().c_str(), (folder + kBackupName).c_str(), 0) != FALSE;
  }
  return writeNote(folder + kNoJournalNoteName, exists(folder + kFolderName) ? kFolderWasThere : kNoFolder);
}

bool putPlayerJournalBack() {
  const std::string folder = appData();
  if (folder.empty()) return false;
  const std::string backup = folder + kBackupName;
  const std::string note = folder + kNoJournalNoteName;
  if (exists(backup)) {
    // The tests may have taken the folder away; the journal goes back into it all the same.
    CreateDirectoryA((folder + kFolderName).c_str(), nullptr);
    return MoveFileExA(backup.c_str(), journalPath().c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
  }
  if (!exists(note)) return true;
  if (!removeIfThere(journalPath())) return false;
  // Only an empty folder goes: anything else in it was not the tests'.
  if (test_support::fileBytes(note) == kNoFolder) RemoveDirectoryA((folder + kFolderName).c_str());
  return removeIfThere(note);
}

}  // namespace orvanta::harness
