#pragma once
// The per-victim file and the journal as whole texts, read through the system's ANSI file functions while other
// programs, this one's own writes included, may go on reading, writing and even deleting them.

#include <optional>
#include <string>

#include "watcher/player_record.h"
#include "watcher/win32/victim_file.h"

namespace orvanta {

// The file's bytes: "" when it (or its folder) does not exist, or path is ""; nullopt when it can't be read now
// (held by another program, no rights).
std::optional<std::string> wholeFileText(const std::string& path);

class Win32RecordFiles : public RecordFiles {
 public:
  // journalPath: as userJournalPath gives it.
  Win32RecordFiles(Win32VictimFile& victims, std::string journalPath);

  std::optional<std::string> victimFile() override { return wholeFileText(victims_.pathReadFrom()); }
  std::optional<std::string> journal() override { return wholeFileText(journalPath_); }

 private:
  Win32VictimFile& victims_;
  std::string journalPath_;
};

}  // namespace orvanta
