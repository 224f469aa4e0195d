/*
 * Measures an append to the journal in isolation: the arguments are parsed, a journal with the
 * asked-for history is written, and further rows are then handed one by one to a JournalFile while
 * wall and CPU time are taken. The same loop drives either the real file or one that does nothing,
 * so the two runs differ only in the append itself. The history must be complete and its handle
 * closed before the timed loop starts. Figures are printed even when an append failed; the exit
 * code tells of that.
 */
#include "bench_driver/journal_append.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "test_support/performance_counter.h"
#include "watcher/journal_row.h"
#include "watcher/win32/journal_file.h"

namespace orvanta::bench {
namespace {

// rows is both the length of the history and the second at which the appended rows begin.
struct Arguments {
  unsigned long rows = 0;
  unsigned long appends = 0;
  unsigned long gapMs = 0;
  bool floor = false;
  std::string path;
};

bool parse(int argc, char** argv, Arguments& args) {
  // Zero rows is a valid request, a journal of the header alone, so a flag and not the value tells
  // whether the option was given.
  bool rowsGiven = false;
  // Starts at 1 because argv[0] is the mode's name.
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--rows") == 0 && hasValue) {
      args.rows = std::strtoul(argv[++i], nullptr, 10);
      rowsGiven = true;
    } else if (std::strcmp(argv[i], "--appends") == 0 && hasValue) {
      args.appends = std::strtoul(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--gap-ms") == 0 && hasValue) {
      args.gapMs = std::strtoul(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--floor") == 0) {
      args.floor = true;
    } else if (args.path.empty() && i + 1 == argc) {
      args.path = argv[i];
    } else {
      return false;
    }
  }
  // At least one append is required: the percentiles and the mean need a sample.
  return rowsGiven && args.appends > 0 && !args.path.empty();
}

// Rows as a game's evening gives them: kills and deaths, both kinds, names with colour codes, and now and then one
// that needs quoting.
std::vector<std::string> journalRows(unsigned long count, unsigned long firstSecond) {
  static const char* const kNames[] = {"^1Padawan", "Kyle", "^3Tavion, the ^7Sith", "Jan \"Ors\"", "^5Rosh",
                                       "Desann^7", "Luke", "^2Reelo Baruk"};
  std::vector<std::string> rows;
  rows.reserve(count);
  for (unsigned long i = 0; i < count; ++i) {
    const unsigned long second = firstSecond + i;
    JournalEntry entry;
    // Second 90061 gives day 3, 01:01:01. The day runs from 2 to 28 and then wraps, so the date
    // stays valid however many rows are asked for.
    entry.at = {2027, 1, 2 + static_cast<int>(second / 86400 % 27), static_cast<int>(second / 3600 % 24),
                static_cast<int>(second / 60 % 60), static_cast<int>(second % 60), 60};
    // The cycles of 3, 4 and 8 for event, manner and name repeat together after 24 rows.
    entry.event = i % 3 == 2 ? JournalEvent::Death : JournalEvent::Kill;
    entry.how = i % 4 == 3 ? JournalHow::Kick : JournalHow::Saber;
    entry.otherPlayer = kNames[i % std::size(kNames)];
    rows.push_back(journalRow(entry));
  }
  return rows;
}

// The journal as a player's would be after that many events: the header and the rows, in one write.
bool makeJournal(const std::string& path, unsigned long rows) {
  std::string text(kJournalHeader);
  for (const std::string& row : journalRows(rows, 0)) text += row;
  // CREATE_ALWAYS discards a journal already at this path, so each run starts from the same
  // length.
  const HANDLE file =
      CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // A short write counts as failure too, since the timings would then belong to a smaller journal
  // than reported.
  const bool whole = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE &&
                     written == text.size();
  CloseHandle(file);
  return whole;
}

// Takes every row and writes none: what the loop costs without the file.
class NoJournalFile : public JournalFile {
 public:
  Appended append(std::string_view, const std::vector<std::string>& rows) override {
    // Claims full success, so that the check in timeAppends passes and a floor run exits with 0.
    return {AppendOutcome::Written, rows.size()};
  }
};

double counterUs() { return orvanta::test_support::counterMs() * 1000.0; }

// The process's user and kernel time so far.
double processCpuUs() {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  const auto us = [](const FILETIME& time) {
    // FILETIME counts units of 100 ns in two 32-bit halves: 156250 units are 15625 microseconds.
    return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) /
           10.0;
  };
  return us(kernel) + us(user);
}

struct Timings {
  std::vector<double> wallUs;  // each append's
  double cpuUs = 0;            // the whole loop's
  bool allWritten = true;
};

// One row at a time, as the tick after a kill hands the journal its one waiting row.
Timings timeAppends(JournalFile& file, const std::vector<std::string>& rows, unsigned long gapMs) {
  Timings timings;
  // Reserved ahead so that recording a time never reallocates within the measured loop.
  timings.wallUs.reserve(rows.size());
  const double cpuBefore = processCpuUs();
  for (const std::string& row : rows) {
    // Built before the clock is read, so its allocation is left out of the wall time, though the
    // CPU figure includes it.
    const std::vector<std::string> waiting{row};
    const double before = counterUs();
    const Appended appended = file.append(kJournalHeader, waiting);
    timings.wallUs.push_back(counterUs() - before);
    // One failure keeps this false, while the loop still runs to its end.
    timings.allWritten = timings.allWritten && appended.outcome == AppendOutcome::Written && appended.rows == 1;
    // The gap lies outside the timed stretch.
    if (gapMs > 0) Sleep(gapMs);
  }
  timings.cpuUs = processCpuUs() - cpuBefore;
  return timings;
}

// Nearest rank over the sorted times, as the whole-process benchmark takes its percentiles.
double percentile(const std::vector<double>& sorted, double share) {
  // With 100 times, 0.5 gives 49.5, rounded to index 50, and 0.99 gives 98.01, index 98. An empty
  // vector would make size() - 1 wrap around.
  return sorted[static_cast<std::size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)))];
}

// Takes the timings by value because it sorts them; after that the last one is the maximum.
void report(const Arguments& args, Timings timings) {
  std::vector<double>& wall = timings.wallUs;
  std::sort(wall.begin(), wall.end());
  const double count = static_cast<double>(wall.size());
  std::printf("journal %s rows %lu appends %lu wall-p50-us %.1f wall-p99-us %.1f wall-mean-us %.1f wall-max-us %.1f "
              "cpu-us %.1f\n",
              args.floor ? "floor" : "append", args.rows, args.appends, percentile(wall, 0.5), percentile(wall, 0.99),
              std::accumulate(wall.begin(), wall.end(), 0.0) / count, wall.back(), timings.cpuUs / count);
  std::fflush(stdout);
}

}  // namespace

int journalAppend(int argc, char** argv) {
  Arguments args;
  if (!parse(argc, argv, args)) {
    std::fprintf(stderr, "usage: bench-driver journal-append --rows <n> --appends <n> [--gap-ms <ms>] [--floor] "
                         "<path>\n");
    return 2;
  }
  if (!makeJournal(args.path, args.rows)) {
    std::fprintf(stderr, "bench-driver: cannot make the journal %s\n", args.path.c_str());
    return 1;
  }
  Win32JournalFile realFile(args.path);
  NoJournalFile noFile;
  // The cast gives both branches the common base type, without which the conditional would not
  // compile.
  JournalFile& file = args.floor ? static_cast<JournalFile&>(noFile) : realFile;
  // The new rows start at second args.rows, right where the history stopped: after 1000 rows the
  // first is stamped 00:16:40.
  const Timings timings = timeAppends(file, journalRows(args.appends, args.rows), args.gapMs);
  report(args, timings);
  if (timings.allWritten) return 0;
  std::fprintf(stderr, "bench-driver: an append left its row unwritten\n");
  return 1;
}

}  // namespace orvanta::bench
