#!/usr/bin/env bash
# Whole-process benchmark under Wine: what orvanta.exe costs as a running process at its default 10 ms
# interval, next to the floor program (bench-floor.exe: on the same timer, only the two reading messages).
#
#   CPU        utime + stime of the Wine process over --seconds, for orvanta, the floor and the floor with the
#              worker-thread hand-over, each alone, under three conditions: no game running; the stand-in
#              console replaying chat that matches no rule, 20 lines a second; the stand-in console quiet.
#              Under chat also orvanta started minimised, as it sits while the game has the screen.
#              --repeat runs the whole set that many times; the summary gives the medians.
#   Kill reply time from a kill line printed into the stand-in console to orvanta's reply arriving there,
#              over --kills kills, both ends read by bench-driver.exe on one clock (see below); marks typed
#              into the console check the stand-in's own clock against it.
#   Pause      CPU of orvanta inside the one-second wait before it greets ("<name> entered the game"),
#              sampled over --pauses pauses, against the same sampling with the console quiet.
#   Edit box   CPU of one text change of a multi-line box, with and without a vertical scroll bar, on a
#              visible and on a hidden window (bench-driver.exe edit-cost).
#
# Everything runs in a Wine session of its own (fresh prefix, own Xvfb display, one wineserver), which the
# script stops at the end, by PID. Results go to <build>/process-bench/results.txt and are printed.
#
# usage: bench/process_bench.sh [--seconds N] [--repeat N] [--kills N] [--pauses N] [--build DIR] [--no-build]
# The build tree is build/windows; ORVANTA_BUILD_PREFIX=build/NAME makes it build/NAME-windows.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
repeat=1
kills=100
pauses=10
warmup=3
build=build/windows
[ -z "${ORVANTA_BUILD_PREFIX:-}" ] || build=$ORVANTA_BUILD_PREFIX-windows
rebuild=1
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --repeat) repeat=$2; shift 2 ;;
    --kills) kills=$2; shift 2 ;;
    --pauses) pauses=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --no-build) rebuild=0; shift ;;
    *) echo "usage: $0 [--seconds N] [--repeat N] [--kills N] [--pauses N] [--build DIR] [--no-build]" >&2
       exit 2 ;;
  esac
done

if [ "$rebuild" = 1 ]; then
  cmake --preset windows -B "$build" >/dev/null
  cmake --build "$build" -j "$(nproc)" --target orvanta standin-console bench-floor bench-driver >/dev/null
fi
build=$(cd "$build" && pwd)
work=$build/process-bench
run=$work/run
rm -rf "$work"
mkdir -p "$run" "$work/prefix"
# The programs run from a folder of their own: orvanta keeps its per-victim file beside itself.
for exe in orvanta standin-console bench-floor bench-driver; do cp "$build/bin/$exe.exe" "$run/"; done

wine_bin=/usr/lib/wine
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
results=$work/results.txt
log=$work/session.log
: >"$results"
: >"$log"
clk_tck=$(getconf CLK_TCK)

# Windows programs see the Unix file system as drive Z:.
windows_path() { local path=${1//\//\\}; printf 'Z:%s' "$path"; }
now() { date +%s.%N; }

# ---- the session: display, wineserver, prefix; stopped by PID on every way out ----

xvfb_pid=""
server_pid=""
started_pids=()

stop_program() {
  local pid=$1
  kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

stop_session() {
  local pid
  for pid in "${started_pids[@]}"; do stop_program "$pid"; done
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    # Ends the prefix's own services (explorer, winedevice, ...) with the server.
    "$wine_bin/wineserver" -k >/dev/null 2>&1 || true
    stop_program "$server_pid"
  fi
  [ -z "$xvfb_pid" ] || stop_program "$xvfb_pid"
}
trap stop_session EXIT

displayfile=$work/display
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" </dev/null >>"$log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "process_bench: Xvfb did not start (see $log)" >&2; exit 1; }
export DISPLAY=:$(tr -dc 0-9 <"$displayfile")

# In the foreground, so that its PID is the server's own; every program of the run connects to it.
"$wine_bin/wineserver" -f -p </dev/null >>"$log" 2>&1 &
server_pid=$!
# It works in its server folder (where that is depends on how Wine was built); ready once its socket is there.
server_ready() { local dir; dir=$(readlink "/proc/$server_pid/cwd" 2>/dev/null) && [ -S "$dir/socket" ]; }
for _ in $(seq 100); do server_ready && break; sleep 0.05; done
server_ready || { echo "process_bench: wineserver did not start (see $log)" >&2; exit 1; }
"$wine_bin/wine64" wineboot -i </dev/null >>"$log" 2>&1
"$wine_bin/wine64" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
  </dev/null >>"$log" 2>&1
# As in the test session: Debian's Wine finds its own fonts only inside the prefix.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

# ---- programs and their CPU ----

# Starts a program of the run folder in the background (minimised, through start.exe, when the first argument
# is --minimised). Its PID is found by its command line, which begins with the program's path in this run's own
# folder, as Unix or as Windows path: no other session's copy can be taken for it.
started=""
start_program() {
  local minimised=0
  [ "$1" != --minimised ] || { minimised=1; shift; }
  local exe=$run/$1
  shift
  local out=$work/$(basename "$exe" .exe).out
  if [ "$minimised" = 1 ]; then
    "$wine_bin/wine64" start /min "$(windows_path "$exe")" "$@" </dev/null >>"$out" 2>&1 &
  else
    "$wine_bin/wine64" "$exe" "$@" </dev/null >>"$out" 2>&1 &
  fi
  started_pids+=("$!")
  started=""
  local pid first
  for _ in $(seq 100); do
    for pid in $(pgrep -f -- "$(basename "$exe")" || true); do
      first=$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | head -n 1) || continue
      if [ "$first" = "$exe" ] || [ "$first" = "$(windows_path "$exe")" ]; then started=$pid; break 2; fi
    done
    sleep 0.05
  done
  [ -n "$started" ] || { echo "process_bench: $exe did not start" >&2; exit 1; }
  started_pids+=("$started")
}

# utime + stime, in clock ticks, of every thread of the process.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

# measure <label> <pid>: the program's CPU over --seconds, after the warm-up, as a share of one core; the
# wineserver's beside it, as the cross-process messages cost it too.
measure() {
  local label=$1 pid=$2
  sleep "$warmup"
  local t0 c0 s0 t1 c1 s1
  t0=$(now); c0=$(cpu_ticks "$pid"); s0=$(cpu_ticks "$server_pid")
  sleep "$seconds"
  t1=$(now); c1=$(cpu_ticks "$pid"); s1=$(cpu_ticks "$server_pid")
  awk -v l="$label" -v t0="$t0" -v t1="$t1" -v c="$((c1 - c0))" -v s="$((s1 - s0))" -v hz="$clk_tck" \
    'BEGIN { w = t1 - t0; printf "cpu %s %.3f %.2f %.2f\n", l, c / hz, w, 100 * c / hz / w;
             printf "server %s %.3f %.2f %.2f\n", l, s / hz, w, 100 * s / hz / w }' >>"$results"
}

# A replayed game of chatter: two players talking, 20 lines a second, none of them about the user.
chatter=$work/chatter.txt
awk -v n="$(( (warmup + seconds + 10) * 20 ))" 'BEGIN {
  for (i = 1; i <= n; i++) {
    who = (i % 2) ? "Gorrin Vale^7" : "^1Mira ^7Sol^7";
    printf "50\t%s: ^2line %05d of the talk about the bridge duel\n", who, i
  } }' >"$chatter"

# run_case <condition> <label> <program> [args...]: one program under one condition, measured alone.
run_case() {
  local condition=$1 label=$2
  shift 2
  local console=""
  case $condition in
    nogame) ;;
    chatter) start_program standin-console.exe --script "$(windows_path "$chatter")"; console=$started ;;
    quiet) start_program standin-console.exe; console=$started ;;
  esac
  [ -z "$console" ] || "$wine_bin/wine64" "$run/bench-driver.exe" wait </dev/null >/dev/null
  start_program "$@"
  local pid=$started
  measure "$condition/$label" "$pid"
  stop_program "$pid"
  [ -z "$console" ] || stop_program "$console"
}

echo "process_bench: display $DISPLAY, $seconds s per case, $repeat time(s); this takes about" \
  "$(( (10 * repeat * (seconds + warmup + 2) + kills * 305 / 1000 + pauses * 5 + 30) / 60 + 1 )) minutes"
for _ in $(seq "$repeat"); do
  for condition in nogame chatter quiet; do
    run_case "$condition" orvanta orvanta.exe
    [ "$condition" != chatter ] || run_case "$condition" orvanta-minimised --minimised orvanta.exe
    run_case "$condition" floor bench-floor.exe
    run_case "$condition" floor-worker bench-floor.exe --worker
  done
done

# ---- kill reply time ----

# bench-driver.exe prints each kill line and then watches the stand-in's transcript, which the console writes
# the moment a command arrives, for the reply: both times are on the driver's performance counter. The marks
# before and after put the transcript's own clock beside the counter, as a check on both.
transcript=$work/transcript.txt
start_program standin-console.exe --transcript "$(windows_path "$transcript")"
console=$started
"$wine_bin/wine64" "$run/bench-driver.exe" mark --count 10 </dev/null >"$work/marks.txt"
start_program orvanta.exe
orvanta=$started
sleep "$warmup"
"$wine_bin/wine64" "$run/bench-driver.exe" print --count "$kills" --gap-ms 300 --spread-ms 10 \
  --reply "$(windows_path "$transcript")" "Gorrin Vale^7 was sabered by Exact Name^7" </dev/null >"$work/kills.txt"
sleep 1
"$wine_bin/wine64" "$run/bench-driver.exe" mark --count 10 </dev/null >>"$work/marks.txt"

# ---- CPU inside a pause ----

# The arrival line is printed, and 0.1 s later (once the tick that found it has shown it and begun to wait)
# orvanta's CPU is sampled for 0.8 s, well inside the second it waits; the same sampling with nothing printed
# gives the idle figure beside it. The greeting comes about a second after the line; the next one 1.5 s later.
sample_cpu() {
  local label=$1 line=$2 total=0 wall=0 t0 c0 t1 c1
  for _ in $(seq "$pauses"); do
    if [ -n "$line" ]; then
      "$wine_bin/wine64" "$run/bench-driver.exe" print --count 1 --gap-ms 1 "$line" </dev/null >>"$work/pauses.txt"
    fi
    sleep 0.1
    t0=$(now); c0=$(cpu_ticks "$orvanta")
    sleep 0.8
    t1=$(now); c1=$(cpu_ticks "$orvanta")
    total=$((total + c1 - c0))
    wall=$(awk -v w="$wall" -v a="$t0" -v b="$t1" 'BEGIN { print w + b - a }')
    sleep 1.5
  done
  awk -v l="$label" -v c="$total" -v w="$wall" -v hz="$clk_tck" \
    'BEGIN { printf "pause %s %.3f %.2f %.2f\n", l, c / hz, w, 100 * c / hz / w }' >>"$results"
}
: >"$work/pauses.txt"
sample_cpu idle ""
sample_cpu pausing "Exact Name^7 entered the game"
stop_program "$orvanta"
stop_program "$console"

# ---- what one change of a multi-line box costs, on a window of the driver's own ----
"$wine_bin/wine64" "$run/bench-driver.exe" edit-cost </dev/null >>"$results"

# ---- figures ----

load=$(cut -d' ' -f1-3 /proc/loadavg)
{
  echo "machine $(nproc) CPUs, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1)"
  echo "wine $("$wine_bin/wine64" --version)"
  echo "date $(date -u +%Y-%m-%d)"
  echo "load $load"
} >>"$results"

# Offset between the clocks (driver counter - transcript ms): a mark recorded at ms m lies between the
# driver's readings b and a, and the transcript truncates to whole ms, so the offset is in [b - m - 1, a - m].
# Every file the figures below read: marks first, then the driver's prints, then the transcript.
clock_awk='
  function bound(first, last,   i, l, h) {
    lo = -1e18; hi = 1e18
    for (i = first; i <= last; i++) {
      l = mb[i] - mm[i] - 1; h = ma[i] - mm[i]
      if (l > lo) lo = l
      if (h < hi) hi = h
    }
  }
  function percentile(q) { return d[int(q * (n - 1) + 1.5)] }
  FILENAME ~ /\/marks\.txt$/ { mb[++nm] = $2; ma[nm] = $3; next }
  FILENAME ~ /\/transcript\.txt$/ && $2 == "bench-mark" { mm[++nmm] = $1; next }
'
awk "$clock_awk"'
  FILENAME ~ /\/kills\.txt$/ { at[++nk] = $2; seen[nk] = $4; next }
  FILENAME ~ /\/transcript\.txt$/ && $2 == "say" { reply[++nr] = $1; next }
  END {
    bound(1, nm / 2); lo1 = lo; hi1 = hi
    bound(nm / 2 + 1, nm); lo2 = lo; hi2 = hi
    bound(1, nm); offset = (lo + hi) / 2
    printf "clock offset from the marks: window %.2f ms; before the kills %.2f..%.2f, after %.2f..%.2f\n",
      hi - lo, 0, hi1 - lo1, lo2 - lo1, hi2 - lo1
    n = 0; missing = 0; j = 0; gap = 0
    for (k = 1; k <= nk; k++) {
      if (seen[k] == "none") { missing++; continue }
      d[++n] = seen[k] - at[k]
      # The same reply as the transcript timed it, on the counter through the marks.
      gap += seen[k] - (reply[++j] + offset)
    }
    for (a = 2; a <= n; a++) { v = d[a]; b = a - 1; while (b >= 1 && d[b] > v) { d[b + 1] = d[b]; b-- } d[b + 1] = v }
    sum = 0; for (a = 1; a <= n; a++) sum += d[a]
    printf "kill replies %d of %d, missing %d; transcript %d replies in all\n", n, nk, missing, nr
    if (n > 0) {
      printf "kill latency ms min %.1f p50 %.1f p90 %.1f p99 %.1f max %.1f mean %.1f\n",
        d[1], percentile(0.5), percentile(0.9), percentile(0.99), d[n], sum / n
      if (missing == 0) printf "clock check: driver time less transcript time of the replies, on average %.2f ms\n", gap / n
    }
  }' "$work/marks.txt" "$work/kills.txt" "$transcript" >>"$results"

# Greetings: from the arrival line printed to the greeting's arrival.
awk "$clock_awk"'
  FILENAME ~ /\/pauses\.txt$/ { at[++np] = $2; next }
  FILENAME ~ /\/transcript\.txt$/ && index($0, "Orvanta v1.0") { g[++ng] = $1; next }
  END {
    bound(1, nm); offset = (lo + hi) / 2; min = 1e18; max = -1e18
    for (i = 1; i <= ng; i++) {
      delay = g[i] + offset - at[i]
      if (delay < min) min = delay
      if (delay > max) max = delay
    }
    printf "greetings %d of %d, ms from the line to the greeting: min %.1f max %.1f\n", ng, np, min, max
  }' "$work/marks.txt" "$work/pauses.txt" "$transcript" >>"$results"

# Medians over the repetitions, and orvanta against both floors.
awk '
  $1 == "cpu" || $1 == "server" { v[$1, $2, ++n[$1, $2]] = $5; if (!(($2) in known)) { known[$2] = 1; order[++k] = $2 } }
  function median(kind, key,   i, j, m, x, t) {
    m = n[kind, key]
    for (i = 1; i <= m; i++) x[i] = v[kind, key, i]
    for (i = 2; i <= m; i++) { t = x[i]; j = i - 1; while (j >= 1 && x[j] > t) { x[j + 1] = x[j]; j-- } x[j + 1] = t }
    return (m % 2) ? x[(m + 1) / 2] : (x[m / 2] + x[m / 2 + 1]) / 2
  }
  END {
    print "summary: median % of one core (runs), wineserver beside it"
    for (i = 1; i <= k; i++) printf "  %-26s %6.2f %%  (%d)   wineserver %6.2f %%\n", order[i], median("cpu", order[i]),
      n["cpu", order[i]], median("server", order[i])
    split("nogame chatter quiet", conditions, " ")
    for (c = 1; c <= 3; c++) {
      o = median("cpu", conditions[c] "/orvanta"); f = median("cpu", conditions[c] "/floor")
      w = median("cpu", conditions[c] "/floor-worker")
      printf "  ratio %-8s orvanta / floor %.2f, orvanta / floor with worker %.2f\n", conditions[c],
        (f > 0 ? o / f : 0), (w > 0 ? o / w : 0)
    }
  }' "$results" >"$work/summary.txt"
cat "$results" "$work/summary.txt"
