#include "watcher/kill_stats.h"

#include <cmath>
#include <iterator>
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
  return std::isfinite(counted) ? countText(counted) : value;
}

}  // namespace

std::string countText(double count, std::string_view decimalSeparator) {
  return shortestDecimal(count, kLongestProfileValue, decimalSeparator);
}

std::string victimSection(std::string_view victim, const BracketReplacements& replacements) {
  // Brackets would end the section name in the file; "[" goes first, then "]",
  // so a "]" that the first replacement brings in is replaced as well.
  return replaceEvery(replaceEvery(victim, '[', replacements.open), ']', replacements.close);
}

std::string victimOfSection(std::string_view section, const BracketReplacements& replacements) {
  const auto startsWith = [&section](const std::string& replacement) {
    return !replacement.empty() && section.substr(0, replacement.size()) == replacement;
  };
  std::string victim;
  victim.reserve(section.size());
  while (!section.empty()) {
    if (startsWith(replacements.open)) {
      victim += '[';
      section.remove_prefix(replacements.open.size());
    } else if (startsWith(replacements.close)) {
      victim += ']';
      section.remove_prefix(replacements.close.size());
    } else {
      victim += section.front();
      section.remove_prefix(1);
    }
  }
  return victim;
}

bool KillStats::raise(Setting total) {
  const std::optional<double> count = parseRegionalNumber(settings_.text(total), numbers_);
  if (!count) return false;
  settings_.set(total, countText(*count + 1, numbers_.decimalSeparator));
  return true;
}

std::string KillStats::countVictim(const std::string& victim) {
  const std::string section = victimSection(victim, brackets_);
  const std::optional<std::string> read = victims_.readIni(section, kVictimKillsKey);
  if (read) remember(section, *read);
  std::size_t waitingKills = 0;
  Waiting* thisRuns = nullptr;
  for (Waiting& waiting : waiting_) {
    if (waiting.count.section != section) continue;
    waitingKills += waiting.count.kills;
    if (!waiting.keptIn) thisRuns = &waiting;
  }
  const auto known = inFile_.find(section);
  std::string previous = known == inFile_.end() ? std::string() : withKills(known->second, waitingKills);
  if (!thisRuns) {
    if (waiting_.size() == kMostVictimsWaiting) return previous;
    thisRuns = &waiting_.emplace_back();
    thisRuns->count.section = section;
  }
  ++thisRuns->count.kills;
  return previous;
}

void KillStats::writeCounts() {
  // Up to the first kills the file can't take now: a later victim's would do no
  // better, and this run's kills of a victim must never reach the file ahead of
  // those kept for it, whose planned value they could reach.
  auto waiting = waiting_.begin();
  while (waiting != waiting_.end() && write(*waiting)) ++waiting;
  waiting_.erase(waiting_.begin(), waiting);
}

bool KillStats::write(Waiting& waiting) {
  KeptCount& count = waiting.count;
  const std::optional<std::string> read = victims_.readIni(count.section, kVictimKillsKey);
  if (!read) return false;
  // Written before a crash kept them from being forgotten.
  if (waiting.keptIn && !count.planned.empty() && leadingNumber(*read) >= leadingNumber(count.planned)) {
    waiting.keptIn->forget(waiting.keptAs);
    return true;
  }
  const std::string value = withKills(*read, count.kills);
  if (waiting.keptIn) {
    // Unnoted, a write that a crash then kept from being forgotten would be added again.
    if (!waiting.keptIn->notePlanned(waiting.keptAs, value)) return false;
    count.planned = value;
  }
  const WriteOutcome written = victims_.writeIni(count.section, kVictimKillsKey, value);
  if (written == WriteOutcome::Held || written == WriteOutcome::NotYet) return false;
  if (written == WriteOutcome::Written) remember(count.section, value);
  if (waiting.keptIn) waiting.keptIn->forget(waiting.keptAs);
  return true;
}

void KillStats::addKeptCounts(KeptCounts& kept) {
  std::vector<Waiting> earlier;
  for (KeptCounts::Entry& entry : kept.read(kMostVictimsWaiting - waiting_.size())) {
    earlier.push_back(Waiting{std::move(entry.count), &kept, entry.number});
  }
  waiting_.insert(waiting_.begin(), std::make_move_iterator(earlier.begin()), std::make_move_iterator(earlier.end()));
  writeCounts();
}

void KillStats::keepWaitingCounts(KeptCounts& kept) const {
  std::vector<KeptCount> counts;
  for (const Waiting& waiting : waiting_) counts.push_back(waiting.count);
  kept.keep(counts);
}

void KillStats::remember(const std::string& section, const std::string& value) {
  // Only a help while the file is held, so a full memory simply starts over.
  if (inFile_.size() == kMostVictimValuesRemembered && inFile_.count(section) == 0) inFile_.clear();
  inFile_[section] = value;
}

}  // namespace orvanta
