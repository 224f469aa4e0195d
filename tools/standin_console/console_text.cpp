#include "standin_console/console_text.h"

namespace orvanta::standin {

namespace {

bool isLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string consoleText(std::string_view printed) {
  std::string shown;
  shown.reserve(printed.size() + printed.size() / 8);
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const char c = printed[i];
    if (c == '^' && i + 1 < printed.size() && isLetterOrDigit(printed[i + 1])) {
      ++i;
    } else if (c == '\n') {
      shown += "\r\n";
    } else if (c == '\r' && i + 1 < printed.size() && printed[i + 1] == '\n') {
      // Already a CR LF: written once, not as CR CR LF.
    } else {
      shown += c;
    }
  }
  return shown;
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
