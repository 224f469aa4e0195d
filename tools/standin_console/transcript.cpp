#include "standin_console/transcript.h"

#include "test_support/transcript_record.h"

namespace orvanta::standin {

// Binary, so a command's bytes and the line ends are written exactly.
Transcript::Transcript(const std::string& path) {
  if (!path.empty()) file_.open(path, std::ios::binary | std::ios::trunc);
}

void Transcript::record(unsigned long long milliseconds, std::string_view command) {
  if (!file_.is_open()) return;
  file_ << test_support::transcriptRecord(milliseconds, command);
  file_.flush();
}

}  // namespace orvanta::standin
