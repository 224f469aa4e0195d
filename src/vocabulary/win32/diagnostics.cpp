#include "vocabulary/win32/diagnostics.h"

#include <windows.h>

#include <cstdio>

namespace orvanta {

void DebugOutputDiagnostics::stepFailed(std::string_view step, std::string_view why) noexcept {
  // Built in place, so reporting needs no memory that the failure may have used up;
  // a longer line is cut short.
  char line[512];
  std::snprintf(line, sizeof line, "%s: %.*s failed: %.*s\n", programName_, static_cast<int>(step.size()),
                step.data(), static_cast<int>(why.size()), why.data());
  OutputDebugStringA(line);
}

}  // namespace orvanta
