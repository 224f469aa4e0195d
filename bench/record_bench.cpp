// What the statistics window costs with a long record: reading the journal and the per-victim file whole, opening
// the window (both files read, every opponent made a row, the chart's days counted) and one kill or death added
// live while all of it is loaded, which the watcher's tick pays for.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/statistics_presenter.h"
#include "long_record.h"
#include "support/fake_clock.h"
#include "support/fakes.h"
#include "watcher/journal.h"
#include "watcher/journal_reader.h"
#include "watcher/journal_row.h"
#include "watcher/player_record.h"
#include "watcher/victim_values.h"

namespace orvanta {
namespace {

struct LongRecord {
  LongRecord() {
    files.victims = longVictimFile();
    files.journalText = longJournal();
  }
  testing::InMemoryRecordFiles files;
  testing::InMemoryJournalFile journalFile;
  testing::InMemoryStore store;
  Journal journal{journalFile, store};
  Settings settings{store};
  SessionTally session;
  testing::FakeClock clock;
  testing::FakeLocalClock localClock;
};

LongRecord& longRecord() {
  static LongRecord record;
  return record;
}

StatisticsPresenter presenterOf(LongRecord& in, PlayerRecord& record) {
  return StatisticsPresenter(
      {in.settings, in.session, record, in.clock, 0, in.localClock, [] { return true; }, {}, "skarvel.dll"});
}

void BM_ReadJournal(benchmark::State& state) {
  const std::string& text = *longRecord().files.journalText;
  for (auto _ : state) {
    JournalReader reader(text);
    JournalEntry entry;
    std::size_t rows = 0;
    while (reader.next(entry)) ++rows;
    benchmark::DoNotOptimize(rows);
  }
  state.SetItemsProcessed(state.iterations() * kLongRecordJournalRows);
}

void BM_ReadVictimFile(benchmark::State& state) {
  const std::string& text = *longRecord().files.victims;
  for (auto _ : state) benchmark::DoNotOptimize(readVictimValues(text));
  state.SetItemsProcessed(state.iterations() * kLongRecordOpponents);
}

// Opening the window: both files read, the list's rows and the chart made.
void BM_OpenStatistics(benchmark::State& state) {
  LongRecord& in = longRecord();
  for (auto _ : state) {
    PlayerRecord record(in.files, in.journal, {});
    const StatisticsPresenter presenter = presenterOf(in, record);
    record.readFiles();
    benchmark::DoNotOptimize(presenter.opponentsChangedSince(0));
    benchmark::DoNotOptimize(presenter.chart());
  }
}

// A kill and a death by opponents already known, counted while everything is loaded.
void BM_LiveEntryWithAllLoaded(benchmark::State& state) {
  LongRecord& in = longRecord();
  PlayerRecord record(in.files, in.journal, {});
  record.readFiles();
  JournalEntry entry{in.localClock.time, JournalEvent::Kill, JournalHow::Saber, opponentName(kLongRecordOpponents / 2 + 1)};
  for (auto _ : state) {
    entry.event = entry.event == JournalEvent::Kill ? JournalEvent::Death : JournalEvent::Kill;
    record.entryAdded(entry);
  }
  benchmark::DoNotOptimize(record.changes());
}

BENCHMARK(BM_ReadJournal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadVictimFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveEntryWithAllLoaded);

}  // namespace
}  // namespace orvanta
