/*
 * Polls for the record file, then splits its text into a map of names and values.
 */
#include "test_support/launch_record.h"

#include "test_support/file_bytes.h"

namespace orvanta::test_support {

std::map<std::string, std::string> launchRecordFields(std::string_view text) {
  std::map<std::string, std::string> fields;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t colon = line.find(": ");
    // Only the first ": " splits, so "a: b: c" gives "a" the value "b: c"; a repeated name keeps
    // its last value.
    if (colon != std::string_view::npos) fields[std::string(line.substr(0, colon))] = line.substr(colon + 2);
  }
  return fields;
}

std::optional<std::map<std::string, std::string>> waitForLaunchRecord(const std::string& path, DWORD timeoutMs) {
  std::optional<std::string> text;
  // The condition keeps what it read, so the file isn't opened again after the wait.
  if (!waitUntil([&] { return (text = fileBytes(path)).has_value(); }, timeoutMs)) return std::nullopt;
  return launchRecordFields(*text);
}

}  // namespace orvanta::test_support
