// What the statistics window costs with a long record: reading the journal and the per-victim file whole, opening
// the window (both files read, every opponent made a row, the chart's days counted) and one kill or death added
// live while all of it is loaded, which the watcher's tick pays for.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/statistics_presenter.h"
#include "support/fake_clock.h"
#include "support/fakes.h"
#include "watcher/journal.h"
#include "watcher/journal_reader.h"
#include "watcher/journal_row.h"
#include "watcher/player_record.h"
#include "watcher/victim_values.h"

namespace orvanta {
namespace {

constexpr int kOpponents = 10000;
constexpr int kJournalRows = 200000;

std::string opponentName(int number) {
  char name[64] = {};
  // Some names hold brackets, a comma or a quote, as players' names do.
  const char* const shapes[] = {"Padawan %05d", "[Jedi]Knight %05d", "Vale, Gorrin %05d", "\"The\" Sith %05d"};
  std::snprintf(name, sizeof name, shapes[number % 4], number);
  return name;
}

std::string victimFile() {
  std::string text;
  for (int i = 0; i < kOpponents; ++i) {
    text += '[';
    text += victimSection(opponentName(i));
    text += "]\r\nkills=" + std::to_string(i % 97 + 1) + "\r\n";
  }
  return text;
}

// A year of evenings, a kill or death a row, against every opponent in turn.
std::string journalText() {
  std::string text(kJournalHeader);
  for (int i = 0; i < kJournalRows; ++i) {
    const int dayOfYear = i * 365 / kJournalRows;
    const LocalTime at{2026, dayOfYear / 31 % 12 + 1, dayOfYear % 28 + 1, 18 + i % 5, i % 60, i % 59, 60};
    const JournalEvent event = i % 3 == 0 ? JournalEvent::Death : JournalEvent::Kill;
    text += journalRow({at, event, i % 2 == 0 ? JournalHow::Saber : JournalHow::Kick, opponentName(i % kOpponents)});
  }
  return text;
}

struct LongRecord {
  LongRecord() {
    files.victims = victimFile();
    files.journalText = journalText();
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
  state.SetItemsProcessed(state.iterations() * kJournalRows);
}

void BM_ReadVictimFile(benchmark::State& state) {
  const std::string& text = *longRecord().files.victims;
  for (auto _ : state) benchmark::DoNotOptimize(readVictimValues(text));
  state.SetItemsProcessed(state.iterations() * kOpponents);
}

// Opening the window: both files read, the list's rows and the chart made.
void BM_OpenStatistics(benchmark::State& state) {
  LongRecord& in = longRecord();
  for (auto _ : state) {
    PlayerRecord record(in.files, in.journal, {});
    const StatisticsPresenter presenter = presenterOf(in, record);
    record.readFiles();
    benchmark::DoNotOptimize(presenter.opponents());
    benchmark::DoNotOptimize(presenter.chart());
  }
}

// A kill and a death by opponents already known, counted while everything is loaded.
void BM_LiveEntryWithAllLoaded(benchmark::State& state) {
  LongRecord& in = longRecord();
  PlayerRecord record(in.files, in.journal, {});
  record.readFiles();
  JournalEntry entry{in.localClock.time, JournalEvent::Kill, JournalHow::Saber, opponentName(kOpponents / 2 + 1)};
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
