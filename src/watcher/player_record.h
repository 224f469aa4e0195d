#pragma once
// What the program keeps of the player's play, gathered for the statistics window: every opponent with the kills
// against them (the per-victim file) and the deaths by them (the journal), and the kills and deaths of each day.
// The files are read once, when first asked for; every kill and death counted afterwards is added as it is
// counted, so that nothing has to read them again.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "watcher/journal.h"
#include "watcher/journal_row.h"
#include "watcher/kill_stats.h"
#include "watcher/local_clock.h"

namespace orvanta {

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

// An opponent is one section of the per-victim file: a name from the journal belongs to the section that the
// profile functions find for it (ASCII letters in any case, without the blanks around it). An opponent keeps the
// name first met: the file's, which is read first, or the journal's, when the file could not be read then.
class PlayerRecord : public JournalListener {
 public:
  PlayerRecord(RecordFiles& files, const Journal& journal, BracketReplacements brackets);

  // Reads each file not read yet, one that could not be read at the last call included; the journal's rows still
  // waiting for its file count as read with it. True when anything new was read.
  bool readFiles();
  bool victimFileRead() const { return victimFileRead_; }
  bool journalRead() const { return journalRead_; }
  // The journal's rows that could not be read (hand-edited, cut short): skipped, and left in the file as they are.
  std::size_t journalRowsSkipped() const { return journalRowsSkipped_; }

  // A kill or death counted now: added to what was read, for the files it is read from.
  void entryAdded(const JournalEntry& entry) override;

  // Every opponent of either file, in no particular order; an opponent keeps its place, new ones come last.
  const std::vector<Opponent>& opponents() const { return opponents_; }
  // The places in opponents() of those changed since changes() was `since`, in order: all of them for 0.
  std::vector<std::size_t> opponentsChangedSince(std::uint64_t since) const;
  // The `days` days up to and including `today`, oldest first, each with its kills and deaths.
  std::vector<DayCounts> lastDays(const LocalDate& today, int days) const;
  // Grows with every change of the opponents or the days.
  std::uint64_t changes() const { return changes_; }

 private:
  void readVictimFile(std::string_view text);
  void readJournal(std::string_view text);
  // A kill's or death's place in the journal's figures: the other player's deaths and last time, and the day's.
  void countInJournal(const JournalEntry& entry);
  void countKill(Opponent& victim);
  DayCounts& dayOf(const LocalTime& time);
  // The opponent whose section's folded name is key_, its place then in touched_; new ones are added with the
  // name that name() gives.
  template <typename Name>
  Opponent& opponentByKey(Name&& name);
  // Sets key_ to the key of the section that the profile functions find for the player's name.
  void keyOfPlayer(std::string_view name);

  RecordFiles& files_;
  const Journal& journal_;
  BracketReplacements brackets_;
  bool victimFileRead_ = false;
  bool journalRead_ = false;
  std::size_t journalRowsSkipped_ = 0;
  std::vector<Opponent> opponents_;
  std::vector<std::uint64_t> changedAt_;  // for each opponent, changes() after its last change
  std::size_t touched_ = 0;
  std::unordered_map<std::string, std::size_t> byKey_;  // where in opponents_, by their section's folded name
  std::map<LocalDate, DayCounts> days_;
  DayCounts* lastDay_ = nullptr;  // in days_, the day counted last
  std::uint64_t changes_ = 0;
  std::string key_;  // reused from lookup to lookup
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
