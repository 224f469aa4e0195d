#include "vocabulary/win32/diagnostics.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace orvanta {

void DebugOutputDiagnostics::stepFailed(std::string_view step, std::string_view why) noexcept {
  // Built in place, so reporting needs no memory that the failure may have used up. A longer
  // line is cut short but still ends as a line.
  char line[512];
  const int length = std::snprintf(line, sizeof line - 1, "%s: %.*s failed: %.*s", programName_,
                                   static_cast<int>(step.size()), step.data(), static_cast<int>(why.size()),
                                   why.data());
  const std::size_t end = length < 0 ? 0 : std::min(static_cast<std::size_t>(length), sizeof line - 2);
  line[end] = '\n';
  line[end + 1] = '\0';
  OutputDebugStringA(line);
}

}  // namespace orvanta
