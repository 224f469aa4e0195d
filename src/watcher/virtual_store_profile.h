#pragma once
// The per-victim file as Windows' file virtualization keeps it for older programs:
// in the program's folder while that can be written, otherwise in a per-user copy.
// A 64-bit program with a manifest, as this one is, never gets that redirection
// from Windows, so it follows the same rule itself; that also finds the counts
// that an earlier, virtualized copy of the program kept there.

#include <optional>
#include <string>
#include <string_view>

#include "watcher/file_system.h"
#include "watcher/profile_file.h"

namespace orvanta {

// Where Windows keeps the per-user copy of the file at path: localAppData +
// "\VirtualStore" + the path without its drive ("C:" or "\\server\share").
// "" when there is no such place: no local application data folder, or a path
// without a drive.
std::string perUserCopyPath(std::string_view localAppData, std::string_view path);

// One place of the file: how to read and write it, and its path for the file system.
struct ProfileCopy {
  ProfileFile& file;
  std::string path;  // "" for perUser: there is no per-user place
};

class VirtualStoreProfile : public ProfileFile {
 public:
  VirtualStoreProfile(ProfileCopy inProgramFolder, ProfileCopy perUser, FileSystem& files)
      : inProgramFolder_(inProgramFolder), perUser_(perUser), files_(files) {}

  // From the per-user copy when there is one, otherwise from the program's folder.
  std::optional<std::string> readIni(const std::string& section, const std::string& key) override;
  // The path of the file that reads come from now.
  const std::string& pathReadFrom() { return readCopy().path; }
  // To the per-user copy when there is one, otherwise to the program's folder. The
  // first write that the program's folder refuses makes the per-user copy, from the
  // file there when it exists, and writes to it; a file held by another program is
  // no refusal, nor is a copy that could not be made this time. A read-only per-user
  // copy is made writable.
  WriteOutcome writeIni(const std::string& section, const std::string& key, const std::string& value) override;

 private:
  bool perUserCopyExists();
  ProfileCopy& readCopy() { return perUserCopyExists() ? perUser_ : inProgramFolder_; }
  bool makePerUserCopy();
  WriteOutcome writePerUserCopy(const std::string& section, const std::string& key, const std::string& value);

  ProfileCopy inProgramFolder_;
  ProfileCopy perUser_;
  FileSystem& files_;
};

}  // namespace orvanta
