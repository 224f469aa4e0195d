#!/usr/bin/env bash
# The journal's real file alone, under Wine: what appending one row costs the tick after a kill, in a journal of
# no rows, 10,000 rows and 200,000 rows (a file made afresh for each run), beside the floor (the same loop with a
# journal file that writes nothing). bench-driver.exe journal-append does the appending: --appends rows one at a
# time through the program's own Win32JournalFile, --gap-ms apart, and reports the wall time of each append on the
# performance counter (p50, p99, mean, max) and its process's CPU over the loop (GetProcessTimes) per append. The
# script adds the wineserver's CPU over the whole run per append, as the file's opening and closing are requests
# to it. Each round runs every size, the floor and the append one after the other, the append first in odd rounds.
#
# Everything runs in a Wine session of its own (tools/wine/wine-session in <build>/journal-bench: fresh prefix, one
# wineserver); the journals lie in that prefix, C:\journal-bench, never in a user's %APPDATA%. The session is
# stopped at the end, also when the script is interrupted. The summary is printed and written, with every raw
# line below it, to <build>/journal-bench/results.txt.
#
# usage: bench/journal_append_bench.sh [--rounds N] [--appends N] [--gap-ms MS] [--build DIR] [--no-build]
# Read whole before it runs (the braces around it all), so that a checkout during a run does not reach the run.
{
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
. tools/processes.sh
command_line="$0 $*"

rounds=3
appends=2000
gap_ms=10
sizes="0 10000 200000"
build=build/bench-windows
rebuild=1
usage="usage: $0 [--rounds N] [--appends N] [--gap-ms MS] [--build DIR] [--no-build]"
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --appends) appends=$2; shift 2 ;;
    --gap-ms) gap_ms=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --no-build) rebuild=0; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done

require_packages "${windows_packages[@]}"
if [ "$rebuild" = 1 ]; then
  cmake --preset windows -B "$build" >/dev/null
  cmake --build "$build" -j "$(nproc)" --target bench-driver >/dev/null
fi
build=$(cd "$build" && pwd)
work=$build/journal-bench
wine_bin=/usr/lib/wine
tools/wine/wine-session stop "$work"
rm -rf "$work"
mkdir -p "$work"
cp "$build/bin/bench-driver.exe" "$work/"
raw=$work/raw.txt
: >"$raw"
clk_tck=$(getconf CLK_TCK)

on_exit 'tools/wine/wine-session stop "$work"'
step tools/wine/wine-session start "$work" >>"$work/session.log"
# shellcheck disable=SC1091
. "$work/wine-session.env"
mkdir -p "$WINEPREFIX/drive_c/journal-bench"

# utime + stime, in clock ticks, of every thread of the process.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

# run_case <role> <rows> <round>: one run of bench-driver; its line, the round and the wineserver's CPU per append
# over the whole run (start and exit included, which the floor pays alike) go to the raw lines.
run_case() {
  local floor=() s0 s1 line
  [ "$1" = append ] || floor=(--floor)
  s0=$(cpu_ticks "$ORVANTA_WINESERVER_PID")
  step "$wine_bin/wine64" "$work/bench-driver.exe" journal-append --rows "$2" --appends "$appends" \
    --gap-ms "$gap_ms" "${floor[@]}" 'C:\journal-bench\journal.csv' >"$work/driver.out"
  s1=$(cpu_ticks "$ORVANTA_WINESERVER_PID")
  line=$(cat "$work/driver.out")
  awk -v line="$line" -v round="$3" -v s="$((s1 - s0))" -v hz="$clk_tck" -v n="$appends" \
    'BEGIN { printf "%s round %d server-us %.1f\n", line, round, s * 1e6 / hz / n }' | tee -a "$raw"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
started_run=$(date +%s)
for round in $(seq "$rounds"); do
  order="append floor"
  [ $((round % 2)) = 1 ] || order="floor append"
  for rows in $sizes; do
    for role in $order; do run_case "$role" "$rows" "$round"; done
  done
done

# The summary: per size, the floor, the append and what the append costs of its own (the one less the other).
summarise() {
  awk -v sizes="$sizes" '
    function median(list, m,   i, j, t) {
      for (i = 2; i <= m; i++) {
        t = list[i]; j = i - 1
        while (j >= 1 && list[j] > t) { list[j + 1] = list[j]; j-- }
        list[j + 1] = t
      }
      return (m % 2) ? list[(m + 1) / 2] : (list[m / 2] + list[m / 2 + 1]) / 2
    }
    function field(name,   i) { for (i = 1; i < NF; i++) if ($i == name) return $(i + 1) }
    BEGIN { columns = split("wall-p50-us wall-p99-us wall-mean-us cpu-us server-us", names, " ") }
    {
      key = $2 " " field("rows"); m = ++count[key]
      for (c = 1; c <= columns; c++) values[key, c, m] = field(names[c])
      if (field("wall-max-us") + 0 > highest[key] + 0) highest[key] = field("wall-max-us")
    }
    function of(key, c,   i, list) {
      for (i = 1; i <= count[key]; i++) list[i] = values[key, c, i]
      return median(list, count[key])
    }
    function line(rows, label, v) {
      printf "  %-8d %-7s %9.1f %9.1f %9.1f %9s %9.1f %9.1f %9.1f\n", rows, label, v[1], v[2], v[3], v[6], v[4], v[5],
        v[4] + v[5]
    }
    END {
      printf "  %-8s %-7s %9s %9s %9s %9s %9s %9s %9s\n", "rows", "run", "wall p50", "wall p99", "mean", "max",
        "process", "server", "CPU"
      n = split(sizes, rows, " ")
      for (r = 1; r <= n; r++) {
        a = "append " rows[r]; f = "floor " rows[r]
        if (!count[a] || !count[f]) continue
        for (c = 1; c <= columns; c++) { floor_[c] = of(f, c); append_[c] = of(a, c); own[c] = append_[c] - floor_[c] }
        floor_[6] = sprintf("%.1f", highest[f]); append_[6] = sprintf("%.1f", highest[a]); own[6] = ""
        line(rows[r], "floor", floor_); line(rows[r], "append", append_); line(rows[r], "own", own)
      }
    }' "$raw"
}

results=$work/results.txt
{
  echo "journal_append_bench: $(date -u '+%Y-%m-%d %H:%M UTC')," \
    "$(( ($(date +%s) - started_run + 30) / 60 )) minutes in all"
  echo "machine   $(nproc) CPUs, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1), load before" \
    "$load_before, after $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "wine      $("$wine_bin/wine64" --version </dev/null), the journals on" \
    "$(df -T "$WINEPREFIX" | awk 'NR == 2 { print $2 }')"
  echo "driver    $(sha256sum "$work/bench-driver.exe" | cut -c1-16) $build/bin/bench-driver.exe"
  echo "command   $command_line"
  echo
  echo "One row appended at a time, $appends appends $gap_ms ms apart a run; µs per append, medians over $rounds"
  echo "rounds (max: the highest of any round). CPU: the process's (GetProcessTimes, over the loop) and the"
  echo "wineserver's (over the whole run); own: the append less the floor."
  echo
  summarise
  echo
  echo "raw: journal <run> rows <n> appends <n> wall-p50-us wall-p99-us wall-mean-us wall-max-us cpu-us, round,"
  echo "     server-us"
  cat "$raw"
} >"$results"
cat "$results"
exit 0
}
