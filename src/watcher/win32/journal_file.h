#pragma once
// The journal's file, %APPDATA%\Orvanta\journal.csv, appended to through the system's ANSI file functions; its
// folder is made when the first line comes.

#include <string>
#include <string_view>
#include <vector>

#include "watcher/journal_file.h"

namespace orvanta {

// The journal's place under the user's roaming application data; "" when the system can't say.
std::string userJournalPath();

class Win32JournalFile : public JournalFile {
 public:
  // path: the file's full path; "" refuses every line.
  explicit Win32JournalFile(std::string path);

  Appended append(std::string_view header, const std::vector<std::string>& rows) override;

 private:
  std::string path_;
};

}  // namespace orvanta
