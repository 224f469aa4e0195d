#pragma once
// What the statistics window shows, made from the settings (the name and the totals), the record of the player's
// play, the tally since the program started and whether the game's console is there.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/statistics_source.h"
#include "vocabulary/clock.h"
#include "vocabulary/numbers.h"
#include "vocabulary/settings.h"
#include "watcher/local_clock.h"
#include "watcher/player_record.h"

namespace orvanta {

struct StatisticsInputs {
  const Settings& settings;
  const SessionTally& session;
  PlayerRecord& record;
  Clock& clock;
  std::uint64_t startedAt;  // the clock's reading when the program started
  LocalClock& localClock;
  std::function<bool()> consoleFound;  // true while the game's console is found
  NumberFormat numbers;                // the user's: the totals are written in it, and the figures shown in it
  std::string victimFileName;          // as the player knows the per-victim file
};

class StatisticsPresenter : public StatisticsSource {
 public:
  explicit StatisticsPresenter(StatisticsInputs inputs) : in_(std::move(inputs)) {}

  void refresh() override { in_.record.readFiles(); }
  std::uint64_t changes() const override { return in_.record.changes(); }
  std::string figure(StatisticsFigure figure) const override;
  std::vector<PlacedRow> opponentsChangedSince(std::uint64_t since) const override;
  std::vector<ChartDay> chart() const override;

  // Shown for a ratio without deaths to divide by, and for kills per hour before a minute was played.
  static constexpr const char* kNoDeathsYet = "no deaths yet";
  static constexpr const char* kUnderAMinute = "under a minute";
  // Shown for kills per death while a total is not a number.
  static constexpr const char* kNoRatio = "-";

 private:
  std::string killsPerDeath() const;
  std::string killsPerHour() const;
  std::string filesState() const;
  std::uint64_t playedMilliseconds() const;
  std::string decimals(double value) const;

  StatisticsInputs in_;
};

}  // namespace orvanta
