#!/usr/bin/env bash
# Whole-process benchmark under Wine: what orvanta.exe costs as a running process at its default 10 ms
# interval, next to the floor program (bench-floor.exe: on the same timer, only the two reading messages), and
# whether it counts every kill while the game talks.
#
#   CPU        utime + stime of the Wine process over --seconds after a warm-up, as a share of one core, in
#              alternating pairs (orvanta, floor, orvanta, floor, ...; --pairs of them) per condition: the stand-in
#              console replaying chat that matches no rule, 20 lines a second (orvanta shown, and orvanta minimised
#              measured in the same pair against the same floor); the console quiet; no console; kill lines once a
#              second, with orvanta's kill-to-reply time (bench-driver.exe reads both ends on one clock). The
#              summary gives each pair's ratio orvanta / floor and their median.
#   Counting   at 20 chat lines a second, a kill print every 2.5 s for --count-seconds, in three patterns: a kill
#              alone in its print; a kill and another line in one print; two kills in one print. The stand-in's
#              server has flood protection. Reported: kill lines printed, counted (the registry's "kills" and the
#              sum over skarvel.dll's victims, each stored as kills + 1), replies typed ("say" commands in the
#              transcript) and replies the server accepted.
#   Edit box   CPU of one text change of a multi-line box (bench-driver.exe edit-cost).
#
# Everything runs in a Wine session of its own (fresh prefix, own Xvfb display, one wineserver), which the
# script stops at the end, by PID. Results go to <build>/process-bench/results.txt (raw) and summary.txt.
#
# usage: bench/process_bench.sh [--orvanta EXE] [--pairs N] [--seconds N] [--count-seconds N] [--build DIR]
#                               [--no-build]
#   --orvanta EXE  measure that orvanta.exe instead of the build tree's (the tools still come from the tree)
# The build tree is build/windows; ORVANTA_BUILD_PREFIX=build/NAME makes it build/NAME-windows.
set -euo pipefail
cd "$(dirname "$0")/.."
command_line="$0 $*"

seconds=20
pairs=6
count_seconds=60
warmup=2
build=build/windows
[ -z "${ORVANTA_BUILD_PREFIX:-}" ] || build=$ORVANTA_BUILD_PREFIX-windows
rebuild=1
orvanta_exe=""
usage="usage: $0 [--orvanta EXE] [--pairs N] [--seconds N] [--count-seconds N] [--build DIR] [--no-build]"
while [ $# -gt 0 ]; do
  case $1 in
    --orvanta) orvanta_exe=$(realpath "$2"); shift 2 ;;
    --pairs) pairs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --count-seconds) count_seconds=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --no-build) rebuild=0; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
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
[ -z "$orvanta_exe" ] || cp "$orvanta_exe" "$run/orvanta.exe"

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
awk -v n="$(( (warmup + (seconds > count_seconds ? seconds : count_seconds) + 15) * 20 ))" 'BEGIN {
  for (i = 1; i <= n; i++) {
    who = (i % 2) ? "Gorrin Vale^7" : "^1Mira ^7Sol^7";
    printf "50\t%s: ^2line %05d of the talk about the bridge duel\n", who, i
  } }' >"$chatter"

kill_line="Gorrin Vale^7 was sabered by Exact Name^7"
transcript=$work/transcript.txt

# run_case <condition> <pair> <label> <program> [args...]: one program under one condition, measured alone.
run_case() {
  local condition=$1 pair=$2 label=$3
  shift 3
  local console="" driver=""
  case $condition in
    nogame) ;;
    chatter) start_program standin-console.exe --script "$(windows_path "$chatter")"; console=$started ;;
    quiet) start_program standin-console.exe; console=$started ;;
    kills) start_program standin-console.exe --transcript "$(windows_path "$transcript")"; console=$started ;;
  esac
  [ -z "$console" ] || "$wine_bin/wine64" "$run/bench-driver.exe" wait </dev/null >/dev/null
  start_program "$@"
  local pid=$started
  if [ "$condition" = kills ]; then
    # Kills from the start of the warm-up to the end of the measurement; replies timed on the driver's clock.
    "$wine_bin/wine64" "$run/bench-driver.exe" print --count "$((warmup + seconds))" --gap-ms 1000 --spread-ms 10 \
      --reply "$(windows_path "$transcript")" "$kill_line" </dev/null >"$work/kills-$label-$pair.txt" &
    driver=$!
  fi
  measure "$condition/$label $pair" "$pid"
  [ -z "$driver" ] || wait "$driver" || true
  stop_program "$pid"
  [ -z "$console" ] || stop_program "$console"
}

# The program starts afresh each time it counts: no stored total, no per-victim file.
forget_kills() {
  "$wine_bin/wine64" reg delete 'HKCU\Software\Skarvel' /f </dev/null >/dev/null 2>&1 || true
  rm -f "$run/skarvel.dll"
}

# count_pattern <name> <print> <kills in it>: a kill print every 2.5 s under chat; the server has flood protection.
count_pattern() {
  local name=$1 print=$2 kills_per_print=$3
  local prints=$((count_seconds * 2 / 5))
  local accepted=$work/accepted-$name.txt typed=$work/transcript-$name.txt
  forget_kills
  start_program standin-console.exe --script "$(windows_path "$chatter")" --flood-protect \
    --transcript "$(windows_path "$typed")" --accepted "$(windows_path "$accepted")"
  local console=$started
  "$wine_bin/wine64" "$run/bench-driver.exe" wait </dev/null >/dev/null
  start_program orvanta.exe
  local pid=$started
  sleep "$warmup"
  "$wine_bin/wine64" "$run/bench-driver.exe" print --count "$prints" --gap-ms 2500 --spread-ms 10 "$print" \
    </dev/null >/dev/null
  # The last replies may wait behind the ones before.
  sleep 5
  stop_program "$pid"
  stop_program "$console"
  local total victims
  total=$("$wine_bin/wine64" reg query 'HKCU\Software\Skarvel\program' /v kills </dev/null 2>/dev/null |
    tr -d '\r' | awk '$1 == "kills" { print $3 }')
  # No kill counted, no file.
  victims=$(cat "$run/skarvel.dll" 2>/dev/null | tr -d '\r' | awk -F= '$1 == "kills" { s += $2 - 1 } END { print s + 0 }')
  echo "count $name printed $((prints * kills_per_print)) registry ${total:-0} skarvel $victims" \
    "typed $(awk -F'\t' 'index($2, "say ") == 1' "$typed" | wc -l)" \
    "accepted $(wc -l <"$accepted")" >>"$results"
}

runs=$((pairs * 9))
echo "process_bench: display $DISPLAY, $pairs pairs of $seconds s per condition, $count_seconds s per counting" \
  "pattern; this takes about $(( (runs * (seconds + warmup + 2) + 3 * (count_seconds + warmup + 12) + 40) / 60 + 1 )) minutes"
for pair in $(seq "$pairs"); do
  run_case chatter "$pair" orvanta orvanta.exe
  run_case chatter "$pair" floor bench-floor.exe
  run_case chatter "$pair" orvanta-minimised --minimised orvanta.exe
done
for condition in quiet nogame kills; do
  for pair in $(seq "$pairs"); do
    run_case "$condition" "$pair" orvanta orvanta.exe
    run_case "$condition" "$pair" floor bench-floor.exe
  done
done

count_pattern alone "$kill_line" 1
count_pattern kill-then-line "$kill_line\\n^1Mira ^7Sol^7: ^2nice one" 1
count_pattern two-kills "$kill_line\\n^1Mira ^7Sol^7 was sabered by Exact Name^7" 2

# ---- what one change of a multi-line box costs, on a window of the driver's own ----
"$wine_bin/wine64" "$run/bench-driver.exe" edit-cost </dev/null >>"$results"

# ---- figures ----

{
  echo "machine $(nproc) CPUs, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1)"
  echo "wine $("$wine_bin/wine64" --version)"
  echo "date $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "orvanta $(sha256sum "$run/orvanta.exe" | cut -c1-16) from ${orvanta_exe:-$build/bin/orvanta.exe}"
  echo "command $command_line"
} >>"$results"

# Kill-to-reply time over every kill of orvanta's kill runs that got its reply before the next kill.
cat "$work"/kills-orvanta-*.txt | awk '
  $1 == "print" { n_all++; if ($4 == "none") { missing++; next } d[++n] = $4 - $2 }
  function percentile(q) { return d[int(q * (n - 1) + 1.5)] }
  END {
    for (a = 2; a <= n; a++) { v = d[a]; b = a - 1; while (b >= 1 && d[b] > v) { d[b + 1] = d[b]; b-- } d[b + 1] = v }
    printf "kill replies %d of %d, missing %d\n", n, n_all, missing
    if (n > 0) printf "kill latency ms min %.1f p50 %.1f p90 %.1f p99 %.1f max %.1f\n",
      d[1], percentile(0.5), percentile(0.9), percentile(0.99), d[n]
  }' >>"$results"

# Per pair: orvanta / floor; per condition the median over the pairs.
awk '
  function median(list, m,   i, j, t) {
    for (i = 2; i <= m; i++) { t = list[i]; j = i - 1; while (j >= 1 && list[j] > t) { list[j + 1] = list[j]; j-- } list[j + 1] = t }
    return (m % 2) ? list[(m + 1) / 2] : (list[m / 2] + list[m / 2 + 1]) / 2
  }
  $1 == "cpu" { split($2, p, "/"); v[p[1], p[2], $3] = $6; if (!((p[1]) in seen)) { seen[p[1]] = 1; order[++k] = p[1] }
                if ($3 > pairs) pairs = $3 }
  $1 == "count" { counts[++nc] = $0 }
  END {
    print "summary: % of one core per pair (orvanta/floor=ratio), medians over the pairs"
    for (c = 1; c <= k; c++) {
      for (variant = 1; variant <= 2; variant++) {
        label = (variant == 1) ? "orvanta" : "orvanta-minimised"
        if (!((order[c], label, 1) in v)) continue
        line = ""; m = 0
        for (i = 1; i <= pairs; i++) {
          o = v[order[c], label, i]; f = v[order[c], "floor", i]
          line = line sprintf(" %.2f/%.2f=%.2f", o, f, f > 0 ? o / f : 0)
          r[++m] = f > 0 ? o / f : 0; os[m] = o; fs[m] = f
        }
        printf "  %-8s %-17s median orvanta %6.2f %% floor %5.2f %% ratio %6.2f |%s\n", order[c], label,
          median(os, m), median(fs, m), median(r, m), line
      }
    }
    for (i = 1; i <= nc; i++) print "  " counts[i]
  }' "$results" >"$work/summary.txt"
grep '^kill ' "$results" >>"$work/summary.txt"
cat "$results" "$work/summary.txt"
