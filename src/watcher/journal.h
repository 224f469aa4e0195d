#pragma once
// The journal of the user's kills and deaths: each one counted becomes a line that waits here, in order, until the
// file takes it. Lines still waiting when the program closes are kept in the settings store, and a later start
// writes them ahead of its own.

#include <cstddef>
#include <string>
#include <vector>

#include "vocabulary/settings_store.h"
#include "watcher/journal_file.h"
#include "watcher/journal_row.h"

namespace orvanta {

// Where the lines kept at close wait for the next start: one value, the rows one after another.
inline constexpr const char* kKeptJournalSection = "waiting";
inline constexpr const char* kKeptJournalKey = "journal";

// Told of every entry the journal is given, as it is given, whether or not its line is ever written.
class JournalListener {
 public:
  virtual ~JournalListener() = default;
  virtual void entryAdded(const JournalEntry& entry) = 0;
};

class Journal {
 public:
  Journal(JournalFile& file, SettingsStore& store) : file_(file), store_(store) {}

  // The listener is told of every entry from now on, for as long as this object lives.
  void listen(JournalListener& listener) { listeners_.push_back(&listener); }

  // The entry's line joins those waiting, to be written by writeWaiting; while kMostLinesWaiting wait already,
  // it is left out of the journal (the event itself is counted all the same).
  void add(const JournalEntry& entry);
  // Writes the lines waiting, in order, up to the first the file can't take now; the rest wait for a later call.
  void writeWaiting();
  bool waiting() const { return !waiting_.empty(); }
  // The rows not yet in the file, oldest first: a reader of the file adds them to what it read.
  const std::vector<std::string>& waitingRows() const { return waiting_; }
  // How the last write ended: Written unless it left lines waiting.
  AppendOutcome lastOutcome() const { return lastOutcome_; }

  // The lines the store keeps from the program's last close join those waiting, ahead of them, and are written
  // at once where the file takes them; the store forgets them once all are in the file.
  void addKept();
  // Keeps the lines still waiting in the store, for the next start to write. Throws when the store refuses them.
  void keepWaiting();

  // Lines waiting at once, those kept from an earlier run included: some hours of a busy game's kills, held by a
  // file another program has taken, in well under a megabyte.
  static constexpr std::size_t kMostLinesWaiting = 10000;

 private:
  JournalFile& file_;
  SettingsStore& store_;
  std::vector<JournalListener*> listeners_;
  std::vector<std::string> waiting_;  // rows, oldest first
  std::size_t keptWaiting_ = 0;       // how many of the first rows waiting the store keeps from an earlier run
  AppendOutcome lastOutcome_ = AppendOutcome::Written;
};

}  // namespace orvanta
