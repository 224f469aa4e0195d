#pragma once
// Files and folders through the system's ANSI file functions.

#include <string>

#include "watcher/file_system.h"

namespace orvanta {

class Win32FileSystem : public FileSystem {
 public:
  bool exists(const std::string& path) override;
  bool createFoldersFor(const std::string& path) override;
  bool copyFile(const std::string& from, const std::string& to) override;
  bool makeWritable(const std::string& path) override;
};

}  // namespace orvanta
