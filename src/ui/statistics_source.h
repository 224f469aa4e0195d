#pragma once
// What the statistics window shows, as text ready to show: the figures of its header, the rows of its list of
// opponents and the days of its chart. The window knows nothing of where they come from.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvanta {

enum class StatisticsFigure {
  PlayerName,
  NameHint,  // how to set the name while it is the default one, else ""
  TotalKills,
  TotalDeaths,
  KillsPerDeath,
  SessionKills,  // since the program started
  SessionDeaths,
  SessionDuration,
  SessionKillsPerHour,
  ConsoleState,  // whether the game's console is found now
  FilesState,    // "" while both files were read, else which can't be read now
};

// A cell of the list: shown as text, sorted by order where both cells have one (a cell with one before a cell
// without), else by text, any case.
struct TableCell {
  std::string text;
  std::optional<double> order;
};

enum class OpponentColumn { Name, Kills, Deaths, Last };
inline constexpr std::size_t kOpponentColumns = 4;
using OpponentRow = std::array<TableCell, kOpponentColumns>;

// An opponent's row and its place among all of them, which stays the opponent's.
struct PlacedRow {
  std::size_t place = 0;
  OpponentRow row;
};

struct ChartDay {
  std::string label;  // the day of the month
  unsigned kills = 0;
  unsigned deaths = 0;
  bool operator==(const ChartDay&) const = default;
};

inline constexpr int kChartDays = 30;

class StatisticsSource {
 public:
  virtual ~StatisticsSource() = default;
  // While the window is open, when it opens and once a second: reads what is still to be read.
  virtual void refresh() = 0;
  // Grows with every change of the opponents.
  virtual std::uint64_t changes() const = 0;
  virtual std::string figure(StatisticsFigure figure) const = 0;
  // The rows of the opponents changed since changes() was `since`, each in its place: every opponent for 0. A
  // place not given before is a new opponent.
  virtual std::vector<PlacedRow> opponentsChangedSince(std::uint64_t since) const = 0;
  // The last kChartDays days, oldest first, today last.
  virtual std::vector<ChartDay> chart() const = 0;
};

}  // namespace orvanta
