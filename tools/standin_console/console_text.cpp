#include "standin_console/console_text.h"

#include "test_support/colour_codes.h"

namespace orvanta::standin {

std::string consoleText(std::string_view printed) {
  std::string lines;
  lines.reserve(printed.size() + printed.size() / 8);
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const char c = printed[i];
    if (c == '\r' && i + 1 < printed.size() && printed[i + 1] == '\n') {
      // Already a CR LF: written once, not as two line ends.
    } else if (c == '\r' || c == '\n') {
      lines += "\r\n";
    } else {
      lines += c;
    }
  }
  // Line breaks before colour codes: a CR with a colour code between it and the LF is no CR LF, and each of the
  // two ends a line of its own.
  return test_support::withoutColourCodes(lines);
}

std::string withLineBreaks(std::string_view line) {
  std::string lines;
  lines.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
      lines += '\n';
      ++i;
    } else {
      lines += line[i];
    }
  }
  return lines;
}

bool PrintBudget::startsAfresh(std::size_t length) {
  printed_ += length;
  if (limit_ == 0 || printed_ <= limit_) return false;
  printed_ = length;
  return true;
}

}  // namespace orvanta::standin
