#pragma once
// The per-victim file, read and written one value at a time by the system's
// profile functions.

#include <optional>
#include <string>

#include "watcher/profile_file.h"

namespace orvanta {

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
