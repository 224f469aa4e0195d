// What one watcher tick costs on logs of growing size, next to a plain memchr
// over the same text: the tick's own work (finding what changed since the last
// read, masking, the rules on the new lines) should stay within a small factor
// of merely looking at the log.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/log_view_on_window.h"
#include "app/settings_bindings.h"
#include "console/console_bridge.h"
#include "console/log_lines.h"
#include "long_record.h"
#include "support/console_side.h"
#include "support/fake_clock.h"
#include "support/fakes.h"
#include "support/simulated_console.h"
#include "vocabulary/diagnostics.h"
#include "watcher/kill_stats.h"
#include "watcher/log_cursor.h"
#include "watcher/log_watcher.h"
#include "watcher/player_record.h"
#include "watcher/rules.h"

namespace orvanta {
namespace {

// Ordinary console output that matches no rule for the name "Bob".
constexpr std::string_view kLines[] = {
    "Padawan was sabered by Ann\r\n",
    "Cid: anyone up for a duel?\r\n",
    "Ann received a kick from Cid\r\n",
    "]amlogin not-shown\r\n",
    "Dex entered the game\r\n",
};
constexpr std::string_view kGrowth = "Eve: one more line\r\n";
constexpr int kGrowthsPerReset = 16;

std::string consoleLog(std::size_t size) {
  std::string log;
  for (std::size_t i = 0; log.size() < size; ++i) log += kLines[i % std::size(kLines)];
  log.resize(size);
  // A log that the console has finished writing to ends with CR LF.
  if (size >= 2) log.replace(size - 2, 2, "\r\n");
  return log;
}

// What a tick decides on its own: the lines the log has newly completed, and
// the six rules on each of them.
void coreTick(LogCursor& cursor, std::string_view raw) {
  for (const LogLine& line : cursor.take(1, raw)) {
    benchmark::DoNotOptimize(matchRule(line.masked, "Bob"));
  }
}

// A tick that steps over a failure is not the tick meant to be measured: the run stops there.
class FailedStepsEndTheRun : public Diagnostics {
 public:
  void stepFailed(std::string_view step, std::string_view why) noexcept override {
    std::fprintf(stderr, "%.*s failed: %.*s\n", static_cast<int>(step.size()), step.data(),
                 static_cast<int>(why.size()), why.data());
    std::abort();
  }
};

void setBytes(benchmark::State& state, std::size_t perIteration) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * perIteration));
}

void BM_MemchrScan(benchmark::State& state) {
  const std::string log = consoleLog(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::memchr(log.data(), '\0', log.size()));
  }
  setBytes(state, log.size());
}

// The decision alone, without the check of what changed since the last tick:
// the newest complete line of the masked log and the six rules on it.
void BM_NewestLineAndRules(benchmark::State& state) {
  const std::string log = consoleLog(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const std::optional<std::string_view> line = newestCompleteLine(log);
    benchmark::DoNotOptimize(matchRule(line.value_or(""), "Bob"));
  }
  setBytes(state, log.size());
}

// The six rules alone, on one line of each kind the console prints: kills and
// kicks (the user's, another's, quoted in chat, a player named after one), the
// name echo, the user's own requests and others' quoting them, typed commands.
void BM_RulesOnEachKindOfLine(benchmark::State& state) {
  constexpr std::string_view kKinds[] = {
      "Padawan was sabered by Bob",
      "Padawan was sabered by Ann",
      "Kyle: Ann was sabered by Bob",
      "by Bob: gg",
      "Ann was sabered by Bob: !kills",
      "Ann received a kick from Bob",
      "Gift from Bob: hello",
      "\"name\" is:\"Hated by Bob\" default:\"Padawan\"",
      "Bob entered the game",
      "Bob: !time",
      "Bob: !kills",
      "Kyle: Bob: !kills",
      "Kyle: Bob entered the game",
      "]echo Eve was sabered by Bob",
      "]say Bob: !kills",
      "Cid: anyone up for a duel?",
  };
  for (auto _ : state) {
    for (std::string_view line : kKinds) benchmark::DoNotOptimize(matchRule(line, "Bob"));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * std::size(kKinds)));
}

void BM_CoreTickUnchanged(benchmark::State& state) {
  const std::string log = consoleLog(static_cast<std::size_t>(state.range(0)));
  LogCursor cursor;
  coreTick(cursor, log);
  for (auto _ : state) coreTick(cursor, log);
  setBytes(state, log.size());
}

// Every tick finds one more line at the end; every few ticks the log goes back
// to its starting size, outside the measurement.
void BM_CoreTickGrowing(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0));
  std::string log = consoleLog(size);
  for (int i = 0; i < kGrowthsPerReset; ++i) log += kGrowth;
  LogCursor cursor;
  coreTick(cursor, std::string_view(log).substr(0, size));
  int grown = 0;
  for (auto _ : state) {
    if (grown == kGrowthsPerReset) {
      state.PauseTiming();
      cursor = LogCursor();
      coreTick(cursor, std::string_view(log).substr(0, size));
      grown = 0;
      state.ResumeTiming();
    }
    ++grown;
    coreTick(cursor, std::string_view(log).substr(0, size + grown * kGrowth.size()));
  }
  setBytes(state, size);
}

// Every tick the game prints one more line at each of the places (line starts
// of the starting log, in order), as it does where the user clicked; every few
// ticks the log goes back to its starting text, outside the measurement.
void printEveryTickAt(benchmark::State& state, const std::string& start, const std::vector<std::size_t>& places) {
  std::string log = start;
  LogCursor cursor;
  coreTick(cursor, log);
  int grown = 0;
  for (auto _ : state) {
    if (grown == kGrowthsPerReset) {
      state.PauseTiming();
      log = start;
      cursor = LogCursor();
      coreTick(cursor, log);
      grown = 0;
      state.ResumeTiming();
    }
    // Each place has moved on by what was printed there and at the places before it.
    const std::size_t printed = static_cast<std::size_t>(grown) * kGrowth.size();
    for (std::size_t i = places.size(); i-- > 0;) log.insert(places[i] + (i + 1) * printed, kGrowth);
    ++grown;
    coreTick(cursor, log);
  }
  setBytes(state, start.size());
}

// The game prints where the user clicked, half way into the log.
void BM_CoreTickPrintInTheMiddle(benchmark::State& state) {
  const std::string start = consoleLog(static_cast<std::size_t>(state.range(0)));
  printEveryTickAt(state, start, {lineStartAt(start, start.size() / 2)});
}

// Between two reads the game printed at the caret, the user clicked, and the
// game printed there too: one line a third and one two thirds into the log.
void BM_CoreTickPrintsAtTwoPlaces(benchmark::State& state) {
  const std::string start = consoleLog(static_cast<std::size_t>(state.range(0)));
  printEveryTickAt(state, start, {lineStartAt(start, start.size() / 3), lineStartAt(start, 2 * start.size() / 3)});
}

// The user selected a line half way into the log, and the game printed over it.
void BM_CoreTickPrintOverASelection(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0));
  const std::string start = consoleLog(size);
  const std::size_t lineStart = lineStartAt(start, size / 2);
  const std::size_t lineEnd = start.find("\r\n", lineStart) + 2;
  std::string printedOver = start;
  printedOver.replace(lineStart, lineEnd - lineStart, kGrowth);
  LogCursor cursor;
  for (auto _ : state) {
    state.PauseTiming();
    cursor = LogCursor();
    coreTick(cursor, start);
    state.ResumeTiming();
    coreTick(cursor, printedOver);
  }
  setBytes(state, size);
}

// One line the console has not finished, as long as the whole log.
void BM_CoreTickOneUnfinishedLine(benchmark::State& state) {
  const std::string log(static_cast<std::size_t>(state.range(0)), 'x');
  LogCursor cursor;
  coreTick(cursor, log);
  for (auto _ : state) coreTick(cursor, log);
  setBytes(state, log.size());
}

// The program's core as orvanta.exe wires it, over the simulated console and window, for the user "Bob",
// with a log of `bytes` already read.
struct WatchedProgram {
  explicit WatchedProgram(std::size_t bytes) {
    console.print(consoleLog(bytes));
    settings.set(Setting::PlayerName, "Bob");
    settings.set(Setting::SaberTemplate, kDefaultSaberMessage);
    watcher.tick();
  }

  testing::SimulatedConsole console;
  testing::FakeClock clock;
  FailedStepsEndTheRun diagnostics;
  testing::ConsoleSide side{console, clock, diagnostics};
  testing::FakeWindow window;
  testing::InMemoryStore store;
  testing::InMemoryProfile profile;
  testing::FakeTimer timer;
  Settings settings{store};
  BoxesShowSettings boxes{settings, window};
  TimerFollowsSettings timerFollows{settings, timer};
  LogViewOnWindow logView{window};
  KillStats stats{settings, profile, NumberFormat{}, BracketReplacements{}};
  testing::FakeTimeOfDay time;
  testing::InMemoryJournalFile journalFile;
  Journal journal{journalFile, store};
  testing::FakeLocalClock localTime;
  LogWatcher watcher{WatcherServices{side.bridge, side.typed, side.pacer, side.outbox, settings, logView, stats,
                                     clock, time, journal, localTime, diagnostics}};
};

// The whole tick over the simulated console and window, reading the log included.
void BM_WholeTickUnchanged(benchmark::State& state) {
  WatchedProgram program(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) program.watcher.tick();
  setBytes(state, program.console.logText().size());
}

// A kill a tick: the reply before it is out by then, so every tick types one.
void killEveryTick(benchmark::State& state, WatchedProgram& program) {
  constexpr std::string_view kVictims[] = {"Padawan", "Ann", "Cid", "Dex"};
  std::size_t kills = 0;
  for (auto _ : state) {
    state.PauseTiming();
    program.console.print(std::string(kVictims[kills++ % std::size(kVictims)]) + " was sabered by Bob\r\n");
    program.clock.now += kCommandSpacingMs + kReplyDelayMs;
    state.ResumeTiming();
    program.watcher.tick();
  }
}

// The whole tick of a kill: its line read and examined, the kill counted, its reply typed, the statistics kept
// and its journal line written.
void BM_WholeTickWithAKill(benchmark::State& state) {
  WatchedProgram program(static_cast<std::size_t>(state.range(0)));
  killEveryTick(state, program);
}

// The same while the statistics window is open over a long record, which hears of every kill as it is counted,
// as does the tally since the start.
void BM_WholeTickWithAKillAndTheStatisticsOpen(benchmark::State& state) {
  WatchedProgram program(static_cast<std::size_t>(state.range(0)));
  testing::InMemoryRecordFiles files;
  files.victims = longVictimFile();
  files.journalText = longJournal();
  PlayerRecord record(files, program.journal, {});
  SessionTally tonight;
  program.journal.listen(tonight);
  program.journal.listen(record);
  record.readFiles();
  killEveryTick(state, program);
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int size : {0, 1 << 10, 8 << 10, 32 << 10, 1 << 20}) b->Arg(size);
}

BENCHMARK(BM_MemchrScan)->Apply(sizes);
BENCHMARK(BM_NewestLineAndRules)->Apply(sizes);
BENCHMARK(BM_RulesOnEachKindOfLine);
BENCHMARK(BM_CoreTickUnchanged)->Apply(sizes);
BENCHMARK(BM_CoreTickGrowing)->Apply(sizes);
BENCHMARK(BM_CoreTickPrintInTheMiddle)->Apply(sizes);
BENCHMARK(BM_CoreTickPrintsAtTwoPlaces)->Arg(32 << 10);
BENCHMARK(BM_CoreTickPrintOverASelection)->Arg(32 << 10);
BENCHMARK(BM_CoreTickOneUnfinishedLine)->Arg(32 << 10)->Arg(1 << 20);
BENCHMARK(BM_WholeTickUnchanged)->Apply(sizes);
BENCHMARK(BM_WholeTickWithAKill)->Arg(1 << 10)->Arg(32 << 10);
BENCHMARK(BM_WholeTickWithAKillAndTheStatisticsOpen)->Arg(1 << 10)->Arg(32 << 10);

}  // namespace
}  // namespace orvanta

BENCHMARK_MAIN();
