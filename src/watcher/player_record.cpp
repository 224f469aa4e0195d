#include "watcher/player_record.h"

#include <cmath>
#include <utility>

#include "vocabulary/numbers.h"
#include "watcher/calendar.h"
#include "watcher/journal_reader.h"
#include "watcher/victim_values.h"

namespace orvanta {
namespace {

// The kills that the rules count for a victim whose section holds value: one less. A victim's first kill finds no
// value and writes 1, so an empty one counts none; one beyond what a number holds they leave as it is.
void takeKillsFromFile(Opponent& victim, const std::string& value) {
  std::optional<double> number = value.empty() ? 1.0 : wholeNumber(value);
  if (number && !std::isfinite(*number)) number.reset();
  victim.kills = number ? std::optional<double>(*number - 1) : std::nullopt;
  victim.killsAsStored = number ? std::string() : value;
}

bool isLater(const LocalTime& time, const std::optional<LocalTime>& than) {
  return !than || utcSeconds(time) >= utcSeconds(*than);
}

}  // namespace

PlayerRecord::PlayerRecord(RecordFiles& files, const Journal& journal, BracketReplacements brackets)
    : files_(files), journal_(journal), brackets_(std::move(brackets)) {}

bool PlayerRecord::readFiles() {
  bool read = false;
  if (!victimFileRead_) {
    if (const std::optional<std::string> text = files_.victimFile()) {
      readVictimFile(*text);
      read = true;
    }
  }
  if (!journalRead_) {
    if (const std::optional<std::string> text = files_.journal()) {
      readJournal(*text);
      read = true;
    }
  }
  if (read) {
    ++changes_;
    // A file read may have changed anyone.
    changedAt_.assign(opponents_.size(), changes_);
  }
  return read;
}

void PlayerRecord::readVictimFile(std::string_view text) {
  for (const VictimValue& victim : readVictimValues(text)) {
    key_ = victim.section;
    foldCase(key_);
    takeKillsFromFile(opponentByKey([&] { return victimOfSection(victim.section, brackets_); }), victim.value);
  }
  victimFileRead_ = true;
}

void PlayerRecord::readJournal(std::string_view text) {
  JournalEntry entry;
  JournalReader reader(text);
  while (reader.next(entry)) countInJournal(entry);
  journalRowsSkipped_ = reader.skipped();
  for (const std::string& row : journal_.waitingRows()) {
    JournalReader waiting(row);
    while (waiting.next(entry)) countInJournal(entry);
    journalRowsSkipped_ += waiting.skipped();
  }
  journalRead_ = true;
}

void PlayerRecord::entryAdded(const JournalEntry& entry) {
  const bool toVictimFile = entry.event == JournalEvent::Kill && victimFileRead_;
  if (toVictimFile) {
    keyOfPlayer(entry.otherPlayer);
    countKill(opponentByKey([&] { return entry.otherPlayer; }));
  }
  if (journalRead_) countInJournal(entry);
  if (!toVictimFile && !journalRead_) return;
  ++changes_;
  changedAt_[touched_] = changes_;
}

std::vector<std::size_t> PlayerRecord::opponentsChangedSince(std::uint64_t since) const {
  std::vector<std::size_t> changed;
  for (std::size_t place = 0; place < changedAt_.size(); ++place) {
    if (changedAt_[place] > since) changed.push_back(place);
  }
  return changed;
}

void PlayerRecord::countInJournal(const JournalEntry& entry) {
  keyOfPlayer(entry.otherPlayer);
  Opponent& other = opponentByKey([&] { return entry.otherPlayer; });
  if (entry.event == JournalEvent::Death) ++other.deaths;
  if (isLater(entry.at, other.last)) other.last = entry.at;
  ++(entry.event == JournalEvent::Kill ? dayOf(entry.at).kills : dayOf(entry.at).deaths);
}

DayCounts& PlayerRecord::dayOf(const LocalTime& time) {
  const LocalDate date = dateOf(time);
  // The journal's rows come in order, most of them on the day of the row before.
  if (lastDay_ && lastDay_->date == date) return *lastDay_;
  lastDay_ = &days_.try_emplace(date, DayCounts{date, 0, 0}).first->second;
  return *lastDay_;
}

void PlayerRecord::countKill(Opponent& victim) {
  if (victim.kills) {
    ++*victim.kills;
    return;
  }
  // Over a value that is no number the rules write its leading number and one more.
  const double leading = leadingNumber(victim.killsAsStored);
  if (!std::isfinite(leading + 1)) return;
  victim.kills = leading;
  victim.killsAsStored.clear();
}

template <typename Name>
Opponent& PlayerRecord::opponentByKey(Name&& name) {
  const auto [found, added] = byKey_.try_emplace(key_, opponents_.size());
  if (added) {
    opponents_.emplace_back().name = name();
    changedAt_.push_back(0);
  }
  touched_ = found->second;
  return opponents_[touched_];
}

void PlayerRecord::keyOfPlayer(std::string_view name) {
  // Most names hold no bracket, and are their section's name as they are.
  if (name.find_first_of("[]") == std::string_view::npos) {
    key_ = lookupName(name);
  } else {
    key_ = lookupName(victimSection(name, brackets_));
  }
  foldCase(key_);
}

std::vector<DayCounts> PlayerRecord::lastDays(const LocalDate& today, int days) const {
  std::vector<DayCounts> last;
  const std::int64_t todayNumber = dayNumber(today);
  for (int back = days - 1; back >= 0; --back) {
    const LocalDate date = dateOfDayNumber(todayNumber - back);
    const auto counted = days_.find(date);
    last.push_back(counted == days_.end() ? DayCounts{date, 0, 0} : counted->second);
  }
  return last;
}

void SessionTally::entryAdded(const JournalEntry& entry) {
  ++(entry.event == JournalEvent::Kill ? kills_ : deaths_);
}

}  // namespace orvanta
