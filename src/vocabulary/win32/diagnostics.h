#pragma once
// The failed steps as lines of the system's debug output, which a debugger or a
// debug-output viewer shows and nothing else keeps.

#include <string_view>

#include "vocabulary/diagnostics.h"

namespace orvanta {

class DebugOutputDiagnostics : public Diagnostics {
 public:
  // programName begins every line, so the program's lines stand out among the system's.
  explicit DebugOutputDiagnostics(const char* programName) : programName_(programName) {}

  void stepFailed(std::string_view step, std::string_view why) noexcept override;

 private:
  const char* programName_;
};

}  // namespace orvanta
