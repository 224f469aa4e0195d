#pragma once
// The user's total kill count and the per-victim counts in the file beside the program.

#include <string>
#include <string_view>
#include <utility>

#include "vocabulary/number_format.h"
#include "vocabulary/settings_store.h"
#include "vocabulary/window_text.h"
#include "watcher/profile_file.h"

namespace orvanta {

// What "[" and "]" become in a section name: U+00FB and U+00FE in the ANSI code page.
struct BracketReplacements {
  std::string open = "\xFB";
  std::string close = "\xFE";
};

std::string victimSection(std::string_view victim, const BracketReplacements& replacements = {});

class KillStats {
 public:
  KillStats(WindowText& window, SettingsStore& store, ProfileFile& victims, NumberFormat numbers,
            BracketReplacements brackets)
      : window_(window), store_(store), victims_(victims), numbers_(std::move(numbers)),
        brackets_(std::move(brackets)) {}

  // Label1 + 1; false (caption unchanged) when the caption is not a number as a whole.
  bool raiseTotal();
  // Counts one more kill of victim in the file; returns the value read before.
  std::string countVictim(const std::string& victim);
  // Stores the caption of Label1 as the setting "kills".
  void saveTotal();

 private:
  WindowText& window_;
  SettingsStore& store_;
  ProfileFile& victims_;
  NumberFormat numbers_;
  BracketReplacements brackets_;
};

}  // namespace orvanta
