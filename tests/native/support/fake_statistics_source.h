#pragma once
// A statistics source whose figures, opponents and days a test sets, and one filled as a player's might be after
// some weeks of play, for a look at the window.

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/statistics_source.h"

namespace orvanta::testing {

class FakeStatisticsSource : public StatisticsSource {
 public:
  void refresh() override { ++refreshes; }
  std::uint64_t changes() const override { return changeCount; }
  std::string figure(StatisticsFigure figure) const override {
    const auto it = figures.find(figure);
    return it == figures.end() ? std::string() : it->second;
  }
  std::vector<OpponentRow> opponents() const override { return rows; }
  std::vector<ChartDay> chart() const override { return days; }

  // New opponents, as a kill or a death changes them.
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

// A few dozen opponents, the odd ones among them (a kill count that is no number, brackets, a byte of the code
// page, a lone "^"), and thirty days of play ending on the second of January.
inline FakeStatisticsSource sampleStatistics() {
  FakeStatisticsSource source;
  source.figures = {{StatisticsFigure::PlayerName, "Tavik Rhee"},
                    {StatisticsFigure::TotalKills, "1287"},
                    {StatisticsFigure::TotalDeaths, "1043"},
                    {StatisticsFigure::KillsPerDeath, "1.23"},
                    {StatisticsFigure::SessionKills, "17"},
                    {StatisticsFigure::SessionDeaths, "11"},
                    {StatisticsFigure::SessionDuration, "1 h 24 min"},
                    {StatisticsFigure::SessionKillsPerHour, "12.1"},
                    {StatisticsFigure::ConsoleState, "found"}};
  const char* names[] = {"Gorrin Vale",  "[KoS]Mira",    "Dask Orel",   "Pell",          "Juno^",       "Harrow",
                         "\xC5sa Brenn", "Kestrel",      "=Vex;",       "Tolan Marsh",   "Wren",        "Ilse Korda",
                         "Bram",         "[JK]Sorrel",   "Quill",       "Fenna Droste",  "Rusk",        "Oriel",
                         "Nim",          "Calder Voss",  "Thane",       "Lirra",         "Mott",        "Pax",
                         "Seren Aldo",   "Garth",        "Yew",         "Cobalt",        "Drey",        "Emmerich Stahl",
                         "Ferro",        "Halvard",      "Isk",         "Jory",          "Kael Dunmore", "Lusk"};
  unsigned seed = 7;
  const auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (std::size_t i = 0; i < std::size(names); ++i) {
    const unsigned day = 4 + next(28);
    const unsigned hour = 17 + next(6);
    const unsigned minute = next(60);
    char last[32];
    std::snprintf(last, sizeof last, "2026-12-%02u %02u:%02u", day, hour, minute);
    // Every ninth was killed only before the journal began.
    source.rows.push_back(opponentRow(names[i], next(90), next(60), i % 9 == 8 ? "" : last,
                                      (day * 24.0 + hour) * 60 + minute));
  }
  source.rows[5][1] = TableCell{"12x", std::nullopt};  // a value in skarvel.dll that is no number
  for (int day = 0; day < kChartDays; ++day) {
    const int dayOfMonth = day < 28 ? 4 + day : day - 27;  // 4 December to 2 January
    const bool played = day >= kChartDays - 3 || next(4) != 0;  // tonight and the nights before
    source.days.push_back({std::to_string(dayOfMonth), played ? next(40) : 0, played ? next(30) : 0});
  }
  return source;
}

}  // namespace orvanta::testing
