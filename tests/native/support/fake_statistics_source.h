#pragma once
// A statistics source whose figures, opponents and days a test sets.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/statistics_source.h"

namespace orvanta::testing {

// The rows, each in the place it has in rows.
inline std::vector<PlacedRow> placed(std::vector<OpponentRow> rows) {
  std::vector<PlacedRow> placedRows;
  for (std::size_t place = 0; place < rows.size(); ++place) placedRows.push_back({place, std::move(rows[place])});
  return placedRows;
}

class FakeStatisticsSource : public StatisticsSource {
 public:
  void refresh() override { ++refreshes; }
  std::uint64_t changes() const override { return changeCount; }
  std::string figure(StatisticsFigure figure) const override {
    const auto it = figures.find(figure);
    return it == figures.end() ? std::string() : it->second;
  }
  // Every row, once anything changed since: the rows a test sets only ever grow.
  std::vector<PlacedRow> opponentsChangedSince(std::uint64_t since) const override {
    return since < changeCount ? placed(rows) : std::vector<PlacedRow>{};
  }
  std::vector<ChartDay> chart() const override { return days; }

  // New opponents, as a kill or a death changes them: each row in its place, new ones after them.
  void setOpponents(std::vector<OpponentRow> opponents) {
    rows = std::move(opponents);
    ++changeCount;
  }

  std::map<StatisticsFigure, std::string> figures;
  std::vector<OpponentRow> rows;
  std::vector<ChartDay> days;
  std::uint64_t changeCount = 1;
  int refreshes = 0;
};

// An opponent as the window shows one: kills and deaths as counts, the last time as text that sorts by its order.
inline OpponentRow opponentRow(std::string name, unsigned kills, unsigned deaths, std::string last = {},
                               double lastOrder = 0) {
  const auto count = [](unsigned value) { return TableCell{std::to_string(value), static_cast<double>(value)}; };
  TableCell lastCell{std::move(last), std::nullopt};
  if (!lastCell.text.empty()) lastCell.order = lastOrder;
  return {TableCell{std::move(name), std::nullopt}, count(kills), count(deaths), std::move(lastCell)};
}

}  // namespace orvanta::testing
