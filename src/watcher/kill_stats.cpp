#include "watcher/kill_stats.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "vocabulary/numbers.h"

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

// The file holds one more than the kills counted, so a victim it lacks starts at
// 1. Its value with `kills` more: a text held as it is when it has no more to
// count (a value that is no number is still offered unchanged), otherwise its
// leading number plus them, or unchanged when that is beyond what a number
// holds, rather than a text that reads back as no number, and so as 1.
std::string withKills(const std::string& stored, std::size_t kills) {
  const std::string value = stored.empty() ? "1" : stored;
  if (kills == 0) return value;
  const double counted = leadingNumber(value) + static_cast<double>(kills);
  return std::isfinite(counted) ? shortestDecimal(counted) : value;
}

}  // namespace

std::string victimSection(std::string_view victim, const BracketReplacements& replacements) {
  // Brackets would end the section name in the file; "[" goes first, then "]",
  // so a "]" that the first replacement brings in is replaced as well.
  return replaceEvery(replaceEvery(victim, '[', replacements.open), ']', replacements.close);
}

bool KillStats::raiseTotal() {
  const std::optional<double> total = parseRegionalNumber(settings_.text(Setting::KillTotal), numbers_);
  if (!total) return false;
  settings_.set(Setting::KillTotal, shortestDecimal(*total + 1, numbers_.decimalSeparator));
  return true;
}

std::string KillStats::countVictim(const std::string& victim) {
  const std::string section = victimSection(victim, brackets_);
  const std::optional<std::string> read = victims_.readIni(section, kVictimKillsKey);
  if (read) remember(section, *read);
  const auto known = inFile_.find(section);
  auto waiting = std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& entry) { return entry.first == section; });
  const std::size_t waitingKills = waiting == waiting_.end() ? 0 : waiting->second;
  std::string previous = known == inFile_.end() ? std::string() : withKills(known->second, waitingKills);
  if (waiting == waiting_.end()) {
    if (waiting_.size() == kMostVictimsWaiting) return previous;
    waiting = waiting_.emplace(waiting_.end(), section, 0);
  }
  ++waiting->second;
  return previous;
}

void KillStats::writeCounts() {
  auto waiting = waiting_.begin();
  for (; waiting != waiting_.end(); ++waiting) {
    const std::optional<std::string> read = victims_.readIni(waiting->first, kVictimKillsKey);
    if (!read) break;
    const std::string value = withKills(*read, waiting->second);
    const WriteOutcome written = victims_.writeIni(waiting->first, kVictimKillsKey, value);
    if (written == WriteOutcome::Held) break;
    if (written == WriteOutcome::Written) remember(waiting->first, value);
  }
  waiting_.erase(waiting_.begin(), waiting);
}

void KillStats::remember(const std::string& section, const std::string& value) {
  // Only a help while the file is held, so a full memory simply starts over.
  if (inFile_.size() == kMostVictimsWaiting && inFile_.count(section) == 0) inFile_.clear();
  inFile_[section] = value;
}

void KillStats::saveTotal() { settings_.saveKillTotal(); }

}  // namespace orvanta
