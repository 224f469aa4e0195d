#pragma once
// The stand-in console's transcript: one record per command it received, "<ms>\t<command>\n", the milliseconds
// counted from the stand-in's start and the command exactly as it arrived. A command that holds a line break
// goes on in the lines after its first, which start no record of their own.

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::test_support {

// The record of a command, line end included.
std::string transcriptRecord(unsigned long long ms, std::string_view command);

struct RecordStart {
  unsigned long long ms = 0;
  std::string_view command;  // its first line, within the line read
};

// What a line of the transcript (without its "\n") holds when it starts a record: digits, a tab, the command.
std::optional<RecordStart> recordStart(std::string_view line);

}  // namespace orvanta::test_support
