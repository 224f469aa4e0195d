#pragma once
// What appending one row to the journal's real file costs, timed apart from the rest of the program.
//
// bench-driver journal-append --rows <n> --appends <n> [--gap-ms <ms>] [--floor] <path>
//   makes <path> a journal of the header and n rows (written at once, not timed), then appends one row at a time
//   through the program's own journal file, the given number of times, gap milliseconds apart as kills in
//   separate ticks are, and prints "journal <append | floor> rows <n> appends <n> wall-p50-us .. wall-p99-us ..
//   wall-mean-us .. wall-max-us .. cpu-us ..": the wall time of each append on the performance counter, and the
//   process's CPU (GetProcessTimes, user and kernel) over the whole loop, divided by the appends. With --floor the
//   same loop hands each row to a journal file that writes nothing: the loop's own cost, to take off.
//   Exit code 1 when an append leaves its row unwritten or the journal can't be made.

namespace orvanta::bench {

// argv[0] is the mode's name.
int journalAppend(int argc, char** argv);

}  // namespace orvanta::bench
