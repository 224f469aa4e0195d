#pragma once
// The per-victim file of the running program: beside it, or in the per-user copy
// under the user's local application data when the program's folder can't be written;
// and the bytes its section names hold in place of brackets.

#include <string>

#include "watcher/kill_stats.h"
#include "watcher/profile_file.h"
#include "watcher/virtual_store_profile.h"
#include "watcher/win32/file_system.h"
#include "watcher/win32/profile_file.h"

namespace orvanta {

class Win32VictimFile {
 public:
  // path: the file's full path in the program's folder.
  explicit Win32VictimFile(const std::string& path);
  Win32VictimFile(const Win32VictimFile&) = delete;
  Win32VictimFile& operator=(const Win32VictimFile&) = delete;

  ProfileFile& profile() { return chosen_; }
  // The full path of the file the program reads the counts from now: the per-user copy once there is one.
  const std::string& pathReadFrom() { return chosen_.pathReadFrom(); }

 private:
  std::string path_;
  std::string perUserPath_;
  Win32ProfileFile inProgramFolder_;
  Win32ProfileFile perUser_;
  Win32FileSystem files_;
  VirtualStoreProfile chosen_;
};

// What "[" and "]" become in the file's section names: "û" and "þ" as the ANSI code page writes them.
BracketReplacements ansiBracketReplacements();

}  // namespace orvanta
