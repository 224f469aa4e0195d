// What the statistics window's list costs with 10,000 opponents: taking in new rows, a click on a column's header
// and a keystroke in the filter, and the list as Copy puts it on the clipboard.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/fake_statistics_source.h"
#include "ui/opponent_table.h"

namespace orvanta {
namespace {

constexpr std::size_t kOpponents = 10000;

// Names of a few words each, many sharing a beginning, and counts with many ties, as a long record has them.
std::vector<OpponentRow> manyOpponents() {
  const char* words[] = {"Gorrin", "Vale", "[KoS]", "Mira", "Dask", "Orel", "Pell", "Juno^", "\xC5sa", "Kestrel"};
  std::vector<OpponentRow> rows;
  unsigned seed = 11;
  const auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (std::size_t i = 0; i < kOpponents; ++i) {
    const std::string name = std::string(words[next(10)]) + " " + words[next(10)] + std::to_string(i);
    const std::string last = "2026-12-" + std::to_string(1 + next(28)) + " 18:00";
    rows.push_back(testing::opponentRow(name, next(200), next(100), last, next(40000)));
  }
  return rows;
}

// Every row taken, as the window opens.
void BM_TakeNewRows(benchmark::State& state) {
  const std::vector<PlacedRow> rows = testing::placed(manyOpponents());
  for (auto _ : state) {
    OpponentTable table;
    table.update(rows);
    benchmark::DoNotOptimize(table.shownCount());
  }
}

// One opponent's row changed by a kill, as the window takes it within a second of the kill.
void BM_TakeOneChangedRow(benchmark::State& state) {
  OpponentTable table;
  table.update(testing::placed(manyOpponents()));
  std::size_t kills = 0;
  for (auto _ : state) {
    table.update({{kOpponents / 2, testing::opponentRow("Kestrel Vale", static_cast<unsigned>(++kills), 3)}});
    benchmark::DoNotOptimize(table.shownCount());
  }
}

// Each click sorts by the next column, its own way first, then again the other way round.
void BM_SortByAClickedColumn(benchmark::State& state) {
  OpponentTable table;
  table.update(testing::placed(manyOpponents()));
  const OpponentColumn columns[] = {OpponentColumn::Name, OpponentColumn::Name, OpponentColumn::Kills,
                                    OpponentColumn::Deaths, OpponentColumn::Last, OpponentColumn::Last};
  std::size_t click = 0;
  for (auto _ : state) {
    table.clickColumn(columns[click++ % std::size(columns)]);
    benchmark::DoNotOptimize(table.shownCount());
  }
}

// The filter as a name is typed into it, a character at a time, and deleted again.
void BM_FilterAsTyped(benchmark::State& state) {
  OpponentTable table;
  table.update(testing::placed(manyOpponents()));
  const std::string typed = "kestrel vale4";
  std::size_t keystroke = 0;
  for (auto _ : state) {
    const std::size_t length = keystroke++ % (2 * typed.size());
    table.setFilter(typed.substr(0, length < typed.size() ? length + 1 : 2 * typed.size() - length));
    benchmark::DoNotOptimize(table.shownCount());
  }
}

void BM_CopyTheList(benchmark::State& state) {
  OpponentTable table;
  table.update(testing::placed(manyOpponents()));
  for (auto _ : state) benchmark::DoNotOptimize(table.tabSeparated());
}

BENCHMARK(BM_TakeNewRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeOneChangedRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByAClickedColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterAsTyped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyTheList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
