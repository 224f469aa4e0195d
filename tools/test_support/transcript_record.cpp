/*
 * Builds a transcript record and takes its first line apart again at the tab after the time.
 */
#include "test_support/transcript_record.h"

namespace orvanta::test_support {

std::string transcriptRecord(unsigned long long ms, std::string_view command) {
  std::string record = std::to_string(ms);
  record += '\t';
  record += command;
  record += '\n';
  return record;
}

std::optional<RecordStart> recordStart(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos || tab == 0) return std::nullopt;
  RecordStart start;
  for (const char c : line.substr(0, tab)) {
    if (c < '0' || c > '9') return std::nullopt;
    start.ms = start.ms * 10 + static_cast<unsigned long long>(c - '0');
  }
  // Later tabs stay in the command, which is a view into line and must not outlive its text.
  start.command = line.substr(tab + 1);
  return start;
}

}  // namespace orvanta::test_support
