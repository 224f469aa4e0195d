#pragma once
// A whole file read at once, byte for byte: scripts, transcripts and the records and counts that programs leave.

#include <optional>
#include <string>

namespace orvanta::test_support {

// The file's content exactly as stored; nullopt when there is no such file or it can't be read.
std::optional<std::string> fileBytes(const std::string& path);

}  // namespace orvanta::test_support
