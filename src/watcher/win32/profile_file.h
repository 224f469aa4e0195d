#pragma once
// The per-victim file, read and written one value at a time by the system's
// profile functions.

#include <optional>
#include <string>

#include "watcher/profile_file.h"

namespace orvanta {

enum class FileAccess { read, write };

// Whether another program (a virus scanner, a backup or sync tool) holds the file at path so that it can't be
// read, or written, now: opened without sharing, or locked in any part. A missing file is not held.
bool heldByAnotherProgram(const std::string& path, FileAccess access);

class Win32ProfileFile : public ProfileFile {
 public:
  // path: the file's full path; a relative one would be looked up in the Windows folder.
  explicit Win32ProfileFile(std::string path);

  std::optional<std::string> readIni(const std::string& section, const std::string& key) override;
  WriteOutcome writeIni(const std::string& section, const std::string& key, const std::string& value) override;

 private:
  std::string path_;
};

}  // namespace orvanta
