#pragma once
// What the program keeps of the player's play, gathered for the statistics window: every opponent with the kills
// against them (the per-victim file) and the deaths by them (the journal), and the kills and deaths of each day.
// The files are read once, when first asked for; every kill and death counted afterwards is added as it is
// counted, so that nothing has to read them again.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "watcher/journal.h"
#include "watcher/journal_row.h"
#include "watcher/kill_stats.h"
#include "watcher/local_clock.h"

namespace orvanta {

struct LocalDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
  auto operator<=>(const LocalDate&) const = default;
};

struct Opponent {
  std::string name;  // as the game printed it
  // Kills against them, as the rules count them: the per-victim file's value less one, and each kill counted since
  // the file was read. nullopt when the file's value is not a number, which killsAsStored then holds as it is.
  std::optional<double> kills = 0.0;
  std::string killsAsStored;
  std::uint64_t deaths = 0;       // by them, from the journal
  std::optional<LocalTime> last;  // the latest kill or death either way that the journal holds
};

struct DayCounts {
  LocalDate date;
  unsigned kills = 0;
  unsigned deaths = 0;
};

// The two files as whole texts: "" for one that does not exist, nullopt for one that can't be read now (held by
// another program, no rights).
class RecordFiles {
 public:
  virtual ~RecordFiles() = default;
  virtual std::optional<std::string> victimFile() = 0;
  virtual std::optional<std::string> journal() = 0;
};

class PlayerRecord : public JournalListener {
 public:
  PlayerRecord(RecordFiles& files, const Journal& journal, BracketReplacements brackets);

  // Reads each file not read yet, one that could not be read at the last call included; the journal's rows still
  // waiting for its file count as read with it. True when anything new was read.
  bool readFiles();
  bool victimFileRead() const;
  bool journalRead() const;
  // The journal's rows that could not be read (hand-edited, cut short): skipped, and left in the file as they are.
  std::size_t journalRowsSkipped() const;

  // A kill or death counted now: added to what was read, for the files it is read from.
  void entryAdded(const JournalEntry& entry) override;

  // Every opponent of either file, in no particular order.
  const std::vector<Opponent>& opponents() const;
  // The `days` days up to and including `today`, oldest first, each with its kills and deaths.
  std::vector<DayCounts> lastDays(const LocalDate& today, int days) const;
  // Grows with every change of the opponents or the days.
  std::uint64_t changes() const;
};

// The kills and deaths counted since the program started.
class SessionTally : public JournalListener {
 public:
  void entryAdded(const JournalEntry& entry) override;
  unsigned kills() const { return kills_; }
  unsigned deaths() const { return deaths_; }

 private:
  unsigned kills_ = 0;
  unsigned deaths_ = 0;
};

}  // namespace orvanta
