#include "watcher/journal.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace orvanta {

void Journal::add(const JournalEntry& entry) {
  if (waiting_.size() < kMostLinesWaiting) waiting_.push_back(journalRow(entry));
  for (JournalListener* listener : listeners_) listener->entryAdded(entry);
}

void Journal::writeWaiting() {
  if (waiting_.empty()) return;
  const Appended appended = file_.append(kJournalHeader, waiting_);
  const std::size_t written = std::min(appended.rows, waiting_.size());
  lastOutcome_ = written == waiting_.size() ? AppendOutcome::Written : appended.outcome;
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(written));
  if (keptWaiting_ == 0) return;
  keptWaiting_ -= std::min(written, keptWaiting_);
  // Should this fail, the next start writes them again: a line twice rather than none.
  if (keptWaiting_ == 0) store_.writeSetting(kKeptJournalSection, kKeptJournalKey, "");
}

void Journal::addKept() {
  const StoredSetting stored = store_.readSetting(kKeptJournalSection, kKeptJournalKey);
  if (stored.kind != StoredSetting::Kind::text || stored.text.empty()) return;
  std::vector<std::string> kept = splitJournalRows(stored.text);
  kept.resize(std::min(kept.size(), kMostLinesWaiting - waiting_.size()));
  keptWaiting_ = kept.size();
  waiting_.insert(waiting_.begin(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
  writeWaiting();
}

void Journal::keepWaiting() {
  if (waiting_.empty()) return;
  std::string rows;
  for (const std::string& row : waiting_) rows += row;
  if (!store_.writeSetting(kKeptJournalSection, kKeptJournalKey, rows)) {
    throw std::runtime_error("the settings store refused the journal's lines, which are lost");
  }
}

}  // namespace orvanta
