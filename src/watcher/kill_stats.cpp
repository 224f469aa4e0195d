#include "watcher/kill_stats.h"

#include <cmath>
#include <optional>

#include "vocabulary/numbers.h"
#include "vocabulary/settings_keys.h"

namespace orvanta {
namespace {

// The one key of every victim's section in the file.
constexpr const char* kVictimKillsKey = "kills";

std::string replaceEvery(std::string_view text, char from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c == from) {
      result.append(to);
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace

std::string victimSection(std::string_view victim, const BracketReplacements& replacements) {
  // Brackets would end the section name in the file; "[" goes first, then "]",
  // so a "]" that the first replacement brings in is replaced as well.
  return replaceEvery(replaceEvery(victim, '[', replacements.open), ']', replacements.close);
}

bool KillStats::raiseTotal() {
  const std::optional<double> total = parseRegionalNumber(window_.text(Field::Label1), numbers_);
  if (!total) return false;
  window_.setText(Field::Label1, shortestDecimal(*total + 1, numbers_.decimalSeparator));
  return true;
}

std::string KillStats::countVictim(const std::string& victim) {
  const std::string section = victimSection(victim, brackets_);
  // The file holds one more than the kills counted; a new victim starts at 1.
  if (victims_.readIni(section, kVictimKillsKey).empty()) victims_.writeIni(section, kVictimKillsKey, "1");
  std::string previous = victims_.readIni(section, kVictimKillsKey);
  const double counted = leadingNumber(previous) + 1;
  // A count beyond what a number holds can't grow; written as it is, it is kept
  // rather than becoming a text that reads back as no number, and so as 1.
  victims_.writeIni(section, kVictimKillsKey, std::isfinite(counted) ? shortestDecimal(counted) : previous);
  return previous;
}

void KillStats::saveTotal() { store_.writeSetting(kProgramSection, kKillsKey, window_.text(Field::Label1)); }

}  // namespace orvanta
