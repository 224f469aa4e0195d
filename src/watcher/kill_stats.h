#pragma once
// The user's totals of kills and deaths, and the per-victim counts in the file beside the program.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vocabulary/numbers.h"
#include "vocabulary/settings.h"
#include "watcher/kept_counts.h"
#include "watcher/profile_file.h"

namespace orvanta {

// What "[" and "]" become in a section name: "û" and "þ" as the ANSI code page
// writes them, by default as the Western one does.
struct BracketReplacements {
  std::string open = "\xFB";
  std::string close = "\xFE";
};

std::string victimSection(std::string_view victim, const BracketReplacements& replacements = {});
// The victim's name as printed, from their section's name: the brackets back in place of their replacements.
std::string victimOfSection(std::string_view section, const BracketReplacements& replacements = {});

// A victim's count or the kill total as text, the shortest that reads back as it
// (see shortestDecimal): a whole number in plain digits as long as a value of the
// per-victim file holds them whole, and with an exponent beyond.
std::string countText(double count, std::string_view decimalSeparator = ".");

class KillStats {
 public:
  KillStats(Settings& settings, ProfileFile& victims, NumberFormat numbers, BracketReplacements brackets)
      : settings_(settings), victims_(victims), numbers_(std::move(numbers)), brackets_(std::move(brackets)) {}

  // The kill total + 1; false (the total unchanged) when it is not a number as a whole.
  bool raiseTotal() { return raise(Setting::KillTotal); }
  // The same for the death total.
  bool raiseDeathTotal() { return raise(Setting::DeathTotal); }
  // Counts one more kill of victim and returns the victim's value before it, as
  // the file will hold it: "1" for a new victim, "" when the file can't be read
  // now and the victim's value was not seen since the program started. The file
  // is written by writeCounts, so that a reply need not wait for it.
  std::string countVictim(const std::string& victim);
  // Writes the kills counted since the last call into the file. While another
  // program holds the file, or its per-user copy can't be made yet, they wait, as
  // kills to add, for a later call; a file that refuses writes for good loses them.
  void writeCounts();
  bool countsWaiting() const { return !waiting_.empty(); }
  // The counts that kept holds from the program's last close join those waiting,
  // ahead of them, and are written at once where the file takes them; kept forgets
  // each one as it reaches the file.
  void addKeptCounts(KeptCounts& kept);
  // Keeps the counts still waiting in kept, for the next start to add.
  void keepWaitingCounts(KeptCounts& kept) const;
  // Store the kill total and the death total.
  void saveTotal() { settings_.saveTotal(Setting::KillTotal); }
  void saveDeathTotal() { settings_.saveTotal(Setting::DeathTotal); }

  // The victims whose kills can wait for the file at once, those kept from an
  // earlier run included; a kill of a further victim meanwhile is counted in the
  // total only.
  static constexpr std::size_t kMostVictimsWaiting = 1000;

 private:
  // The victims whose values in the file are remembered for the replies made while
  // the file can't be read.
  static constexpr std::size_t kMostVictimValuesRemembered = 1000;

  // Kills to add to a victim's value. Those kept from an earlier run wait apart from
  // this run's: the file may hold them already, which only their planned value tells.
  struct Waiting {
    KeptCount count;
    KeptCounts* keptIn = nullptr;  // where they are kept, when they come from an earlier run
    std::size_t keptAs = 0;        // their entry there
  };
  bool raise(Setting total);
  // False when the file can't take the kills now, and they go on waiting.
  bool write(Waiting& waiting);
  void remember(const std::string& section, const std::string& value);

  Settings& settings_;
  ProfileFile& victims_;
  NumberFormat numbers_;
  BracketReplacements brackets_;
  // In the order the victims were first counted, which is the order a new victim's
  // section gets in the file.
  std::vector<Waiting> waiting_;
  std::map<std::string, std::string> inFile_;  // the last value seen in the file, by section
};

}  // namespace orvanta
