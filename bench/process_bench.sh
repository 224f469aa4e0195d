#!/usr/bin/env bash
# Whole-process benchmark under Wine: two orvanta.exe builds, the one before a change (--baseline) and the one
# after it (--orvanta, the candidate), measured in one run, interleaved, next to the floor program
# (bench-floor.exe: on the same 10 ms timer, only a read of the log, its length and then its text). Every figure
# of the candidate stands beside the same figure of the baseline from the same minutes of the same machine.
#
#   CPU        utime + stime over --seconds after a warm-up, as a share of one core, of the program's own Linux
#              process, and of the wineserver over the same seconds. Rounds (--pairs of them): in each, for each
#              condition, floor, baseline and candidate run one after the other, each alone with a console of its
#              own, in an order that changes every round (the six orders of the three in turn). Conditions: the
#              stand-in console replaying chat that matches no rule, 20 lines a second, with each build run
#              shown and then started minimised (both against the round's floor); the console quiet; no
#              console; kill lines once a second, where bench-driver.exe also times each kill to its reply (the
#              replies taken in order, oldest kill first, so that a wait in a reply queue counts).
#   Counting   at 20 chat lines a second for --count-seconds, against the stand-in's model of the game's server
#              (flood protection on its clock of 50 ms frames, 0 to 60 ms of network delay each way, seed 1), with
#              the user's name as the console's player, so that the server echoes each reply as the user's chat.
#              Patterns: a kill print every 2.5 s, the kill alone in its print, a kill and another line in one
#              print, two kills in one print; a kill alone every 1.1 s, where replies a second apart would come
#              too close; every 2.5 s a chat line the user types ("say ...", into the input line as the player
#              does), then a kill 300 ms later. Per build and pattern: kill lines printed, counted (the registry's
#              "kills" and the sum over skarvel.dll's victims, each stored as kills + 1), replies typed ("say"
#              commands in the transcript, the user's own left out) and replies the server accepted; the user's
#              chat lines typed and accepted; kill to reply for each print (its first kill), as in the kill runs.
#              A kill print every 2.5 s with one kill and nothing typed by the user is the isolated kill; the
#              floor runs its two patterns too (bench-floor --answer: a line typed for each kill line it reads),
#              so that its kill to reply stands beside the builds'.
#   Huge line  a console that keeps any length prints one line of 1 MB without a line end, in prints of 64 KB,
#              then a kill line; per build: whether and when the kill was answered (given up 60 s after the kill
#              line), and the longest time the program's window left a WM_NULL probe unanswered meanwhile.
#
# Everything runs in a Wine session of its own (tools/wine/wine-session in <build>/process-bench: fresh prefix, own
# Xvfb display, one wineserver); every process the script starts is stopped by its PID at the end, and the
# session with it, also when the script is interrupted (SIGINT, SIGTERM, SIGHUP; a job started in the background
# by another script ignores SIGINT). The summary is printed at the end and written, with every raw line below it,
# to <build>/process-bench/results.txt.
#
# usage: bench/process_bench.sh --baseline EXE [--orvanta EXE] [--pairs N] [--seconds S] [--count-seconds C]
#                               [--open-statistics] [--build DIR] [--no-build]
#   --baseline EXE      the orvanta.exe before the change
#   --orvanta EXE       the orvanta.exe after it (default: the build tree's); the other programs come from the tree
#   --open-statistics   in the CPU conditions the candidate runs with its statistics window open over a record of
#                       10,000 opponents and 200,000 journal lines (tools/record-fixture), opened through its system
#                       menu (statistics-opener.exe) before the warm-up; "open" lines give how long each opening
#                       took until the whole list showed
# The build tree is build/windows; ORVANTA_BUILD_PREFIX=build/NAME makes it build/NAME-windows.
# Read whole before it runs (the braces around it all), so that a change to this file during a run, as a checkout
# makes, does not reach the run.
{
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
. tools/processes.sh
command_line="$0 $*"

seconds=15
rounds=6
count_seconds=30
warmup=2
huge_bytes=$((1024 * 1024))
huge_piece_bytes=$((64 * 1024))
huge_give_up=60
# The huge line's probe finds the program's main window by its caption, which every build shares (its window
# class need not).
main_window_caption="Vexdal's Orvanta for Academy Mod v1.6"
build=build/windows
[ -z "${ORVANTA_BUILD_PREFIX:-}" ] || build=$ORVANTA_BUILD_PREFIX-windows
rebuild=1
open_statistics=0
baseline_exe=""
candidate_exe=""
usage="usage: $0 --baseline EXE [--orvanta EXE] [--pairs N] [--seconds S] [--count-seconds C] [--open-statistics] [--build DIR] [--no-build]"
while [ $# -gt 0 ]; do
  case $1 in
    --baseline) baseline_exe=$(realpath "$2"); shift 2 ;;
    --orvanta) candidate_exe=$(realpath "$2"); shift 2 ;;
    --pairs) rounds=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --count-seconds) count_seconds=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --open-statistics) open_statistics=1; shift ;;
    --no-build) rebuild=0; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
[ -n "$baseline_exe" ] || { echo "$usage" >&2; exit 2; }

# Per round: chat (floor, and each build shown and minimised), quiet, no console, kills: 14 runs. Each run
# also spends the warm-up and about a second starting and stopping. Counting: twelve runs, each with a few s for the
# last replies; the huge line: two, at most the give-up each.
cpu_runs=$((rounds * 14))
estimate=$(( cpu_runs * (seconds + warmup + 1) + 12 * (count_seconds + warmup + 9) + 2 * (warmup + huge_give_up + 8) + 10 ))
echo "process_bench: $rounds rounds of $seconds s per program and condition ($cpu_runs runs), $count_seconds s per" \
  "counting pattern and build; about $(( (estimate + 59) / 60 )) minutes, less when the huge line is answered early"

require_packages "${windows_packages[@]}"
if [ "$rebuild" = 1 ]; then
  cmake --preset windows -B "$build" >/dev/null
  cmake --build "$build" -j "$(nproc)" --target orvanta standin-console bench-floor bench-driver >/dev/null
fi
build=$(cd "$build" && pwd)
[ -n "$candidate_exe" ] || candidate_exe=$build/bin/orvanta.exe
work=$build/process-bench
run=$work/run
# A session left by an interrupted run lives in the folder about to be emptied.
tools/wine/wine-session stop "$work"
rm -rf "$work"
mkdir -p "$run/baseline" "$run/candidate"
# Each build runs from a folder of its own: orvanta keeps its per-victim file beside itself.
for exe in standin-console bench-floor bench-driver statistics-opener; do cp "$build/bin/$exe.exe" "$run/"; done
cp "$baseline_exe" "$run/baseline/orvanta.exe"
cp "$candidate_exe" "$run/candidate/orvanta.exe"

wine_bin=/usr/lib/wine
raw=$work/raw.txt
log=$work/session.log
: >"$raw"
: >"$log"
clk_tck=$(getconf CLK_TCK)

# Windows programs see the Unix file system as drive Z:.
windows_path() { local path=${1//\//\\}; printf 'Z:%s' "$path"; }
now() { date +%s.%N; }

# ---- processes started here, each known by its PID and start time, so that a PID used again by another ----
# ---- process is never taken for one of ours ----

declare -A started_at=()

remember() {
  local since
  since=$(start_time "$1")
  [ -z "$since" ] || started_at[$1]=$since
}

stop_program() {
  local pid=$1
  stop_process "$pid" "${started_at[$pid]:-}"
  wait "$pid" 2>/dev/null || true
  unset "started_at[$pid]"
}

nap() { step sleep "$1"; }

# The programs first, then the session: its wineserver ends whatever of the prefix is left.
stop_run() {
  local pid
  for pid in "${!started_at[@]}"; do stop_program "$pid"; done
  tools/wine/wine-session stop "$work"
}
on_exit stop_run

# ---- the session: display, wineserver, prefix ----

# The same display whether or not DISPLAY is set, and windows left managed, as every run has been measured.
step tools/wine/wine-session start --own-display 1280x1024x24 --managed-windows "$work" >>"$log"
# shellcheck disable=SC1091
. "$work/wine-session.env"
# Every program of the run connects to this server; its CPU is measured beside each program's.
server_pid=$ORVANTA_WINESERVER_PID
wine_run() { step "$wine_bin/wine64" "$@"; }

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
  local out=$work/$(basename "$(dirname "$exe")")-$(basename "$exe" .exe).out
  if [ "$minimised" = 1 ]; then
    "$wine_bin/wine64" start /min "$(windows_path "$exe")" "$@" </dev/null >>"$out" 2>&1 &
  else
    "$wine_bin/wine64" "$exe" "$@" </dev/null >>"$out" 2>&1 &
  fi
  remember "$!"
  started=""
  local pid first
  for _ in $(seq 100); do
    for pid in $(pgrep -f -- "$(basename "$exe")" || true); do
      first=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/cmdline" | head -n 1) || continue
      if [ "$first" = "$exe" ] || [ "$first" = "$(windows_path "$exe")" ]; then started=$pid; break 2; fi
    done
    sleep 0.05
  done
  [ -n "$started" ] || { echo "process_bench: $exe did not start" >&2; exit 1; }
  remember "$started"
}

# utime + stime, in clock ticks, of every thread of the process.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

# measure <condition> <role> <round> <position> <pid>: after the warm-up, the program's CPU and the wineserver's
# over --seconds: "cpu <condition> <role> <round> <position> <wall s> <program s> <wineserver s>".
measure() {
  local pid=$5
  nap "$warmup"
  local t0 c0 s0 t1 c1 s1
  t0=$(now); c0=$(cpu_ticks "$pid"); s0=$(cpu_ticks "$server_pid")
  nap "$seconds"
  t1=$(now); c1=$(cpu_ticks "$pid"); s1=$(cpu_ticks "$server_pid")
  awk -v t0="$t0" -v t1="$t1" -v c="$((c1 - c0))" -v s="$((s1 - s0))" -v hz="$clk_tck" -v what="$1 $2 $3 $4" \
    'BEGIN { printf "cpu %s %.2f %.3f %.3f\n", what, t1 - t0, c / hz, s / hz }' >>"$raw"
}

# A replayed game of chatter: two players talking, 20 lines a second, none of them about the user.
chatter=$work/chatter.txt
awk -v n="$(( (warmup + (seconds > count_seconds ? seconds : count_seconds) + 15) * 20 ))" 'BEGIN {
  for (i = 1; i <= n; i++) {
    who = (i % 2) ? "Gorrin Vale^7" : "^1Mira ^7Sol^7";
    printf "50\t%s: ^2line %05d of the talk about the bridge duel\n", who, i
  } }' >"$chatter"

user_name="Exact Name"
kill_line="Gorrin Vale^7 was sabered by $user_name^7"
# What the user says in the pattern of a kill right after the user's own chat.
user_say="say gg, nice round"
# What the floor types for each kill line it finds.
floor_reply="floor reply"

# The program starts afresh each time it counts: no stored total, no per-victim file.
forget_kills() {
  wine_run reg delete 'HKCU\Software\Skarvel' /f >/dev/null 2>&1 || true
  rm -f "$run"/*/skarvel.dll
}

# The record the statistics window opens over: the per-victim file, put beside the candidate before each start,
# and the journal in the session's %APPDATA%, which the candidate appends to.
record_victims=$work/record-victims.ini
if [ "$open_statistics" = 1 ]; then
  appdata=$("$wine_bin/wine64" cmd /c 'echo %APPDATA%' </dev/null 2>/dev/null | tr -d '\r')
  appdata=$("$wine_bin/wine64" winepath -u "$appdata" </dev/null 2>/dev/null | tr -d '\r')
  mkdir -p "$appdata/Orvanta"
  step tools/record-fixture --victims "$record_victims" --journal "$appdata/Orvanta/journal.csv" \
    --opponents 10000 --rows 200000
fi

# open_statistics_of <condition> <round>: the candidate's statistics window opened, and how long it took.
open_statistics_of() {
  "$wine_bin/wine64" "$run/statistics-opener.exe" --caption "$main_window_caption" --rows 10000 </dev/null 2>>"$log" |
    tr -d '\r' | awk -v what="$1 $2" '$1 == "opened-ms" { print "open", what, $2 }' >>"$raw"
}

# The program of a role, as start_program takes it.
program_of() { case $1 in floor) echo bench-floor.exe ;; *) echo "$1/orvanta.exe" ;; esac; }

# run_case <condition> <role> <round> <position>: one program under one condition, measured alone.
run_case() {
  local condition=$1 role=$2 round=$3 position=$4
  local console="" driver="" minimised=""
  local transcript=$work/transcript-$role-$round.txt
  case $condition in
    no-console) ;;
    chat | chat-minimised) start_program standin-console.exe --script "$(windows_path "$chatter")"; console=$started ;;
    quiet) start_program standin-console.exe; console=$started ;;
    kills)
      forget_kills
      start_program standin-console.exe --transcript "$(windows_path "$transcript")"
      console=$started
      ;;
  esac
  [ -z "$console" ] || wine_run "$run/bench-driver.exe" wait >/dev/null
  [ "$condition" != chat-minimised ] || minimised=--minimised
  local statistics=0
  [ "$open_statistics" = 0 ] || [ "$role" != candidate ] || statistics=1
  [ "$statistics" = 0 ] || cp "$record_victims" "$run/candidate/skarvel.dll"
  start_program $minimised "$(program_of "$role")"
  local pid=$started
  [ "$statistics" = 0 ] || open_statistics_of "$condition" "$round"
  if [ "$condition" = kills ]; then
    # Kills from the start of the warm-up to the end of the measurement; replies timed on the driver's clock.
    "$wine_bin/wine64" "$run/bench-driver.exe" print --count "$((warmup + seconds))" --gap-ms 1000 \
      --spread-ms 10 --reply "$(windows_path "$transcript")" "$kill_line" </dev/null >"$work/kills-$role-$round.txt" &
    driver=$!
    remember "$driver"
  fi
  measure "$condition" "$role" "$round" "$position" "$pid"
  if [ -n "$driver" ]; then
    wait "$driver" || true
    unset "started_at[$driver]"
    # Kill to reply in ms, or none when no reply came before the next kill.
    [ "$role" = floor ] || awk -v what="$role $round" \
      '$1 == "print" { ms = ($4 == "none") ? "none" : sprintf("%.1f", $4 - $2); print "reply", what, ms }' \
      "$work/kills-$role-$round.txt" >>"$raw"
  fi
  stop_program "$pid"
  [ -z "$console" ] || stop_program "$console"
}

# says <transcript or accepted record> program|user <the user's command>: how many "say" commands of the
# program's, or of the user's, it holds.
says() {
  awk -F'\t' -v whose="$2" -v user="$3" 'index($2, "say ") == 1 && (($2 == user) == (whose == "user"))' "$1" | wc -l
}

# count_pattern <name> <role> <gap ms> <print> <kills in it> [<user's command, typed 300 ms before each print>]:
# a kill print every gap under chat, against the server model.
count_pattern() {
  local name=$1 role=$2 gap_ms=$3 print=$4 kills_per_print=$5 user_command=${6:-}
  local prints=$((count_seconds * 1000 / gap_ms))
  local accepted=$work/accepted-$name-$role.txt typed=$work/transcript-$name-$role.txt
  local user=()
  [ -z "$user_command" ] || user=(--user-command "$user_command" --user-lead-ms 300)
  forget_kills
  start_program standin-console.exe --script "$(windows_path "$chatter")" --name "$user_name" --flood-protect \
    --transcript "$(windows_path "$typed")" --accepted "$(windows_path "$accepted")"
  local console=$started
  wine_run "$run/bench-driver.exe" wait >/dev/null
  if [ "$role" = floor ]; then
    # The floor's least answering mode: the kill line as the console shows it, without its colour codes.
    start_program bench-floor.exe --answer "$(printf '%s' "$kill_line" | sed 's/\^.//g')" "say $floor_reply"
  else
    start_program "$role/orvanta.exe"
  fi
  local pid=$started
  nap "$warmup"
  wine_run "$run/bench-driver.exe" print --count "$prints" --gap-ms "$gap_ms" --spread-ms 10 "${user[@]}" \
    --reply "$(windows_path "$typed")" "$print" </dev/null >"$work/count-$name-$role.txt" ||
    echo "process_bench: bench-driver failed in the pattern $name for the $role" >&2
  # The replies to a print's further kills may wait behind its first.
  nap 5
  stop_program "$pid"
  stop_program "$console"
  # No kill counted: no value, no file. The floor keeps no count.
  local total="" victims=0
  [ "$role" != floor ] || { total=- victims=-; }
  [ "$role" = floor ] || total=$(wine_run reg query 'HKCU\Software\Skarvel\program' /v kills 2>/dev/null |
    tr -d '\r' | awk '$1 == "kills" { print $3 }') || true
  [ "$role" = floor ] || [ ! -f "$run/$role/skarvel.dll" ] ||
    victims=$(tr -d '\r' <"$run/$role/skarvel.dll" | awk -F= '$1 == "kills" { s += $2 - 1 } END { print s + 0 }')
  echo "count $name $role printed $((prints * kills_per_print)) registry ${total:-0} skarvel $victims" \
    "typed $(says "$typed" program "$user_command") accepted $(says "$accepted" program "$user_command")" \
    "user-typed $(says "$typed" user "$user_command") user-accepted $(says "$accepted" user "$user_command")" >>"$raw"
  awk -v what="$name $role" \
    '$1 == "print" { print "latency", what, ($4 == "none") ? "none" : sprintf("%.1f", $4 - $2) }' \
    "$work/count-$name-$role.txt" >>"$raw"
}

# huge_line <role>: a 1 MB line without a line end, then a kill, on a console that keeps any length.
huge_line() {
  local role=$1
  local transcript=$work/transcript-huge-$role.txt
  forget_kills
  start_program standin-console.exe --log-limit 0 --transcript "$(windows_path "$transcript")"
  local console=$started
  wine_run "$run/bench-driver.exe" wait >/dev/null
  start_program "$role/orvanta.exe"
  local pid=$started
  nap "$warmup"
  local t0 c0 t1 c1
  t0=$(now); c0=$(cpu_ticks "$pid")
  # Bounded even if the console itself stops answering the prints.
  step timeout -k 5 "$((huge_give_up + 120))" "$wine_bin/wine64" "$run/bench-driver.exe" huge-line --bytes "$huge_bytes" --piece-bytes "$huge_piece_bytes" \
    --give-up-ms "$((huge_give_up * 1000))" --probe-title "$main_window_caption" --reply "$(windows_path "$transcript")" \
    "$kill_line" </dev/null >"$work/huge-$role.txt" 2>>"$log" || true
  t1=$(now); c1=$(cpu_ticks "$pid")
  awk -v role="$role" -v w="$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')" -v c="$((c1 - c0))" \
    -v hz="$clk_tck" '$1 == "huge" { $1 = ""; printf "huge %s%s wall-s %.1f program-s %.2f\n", role, $0, w, c / hz }' \
    "$work/huge-$role.txt" >>"$raw"
  grep -q '^huge ' "$work/huge-$role.txt" || echo "huge $role failed" >>"$raw"
  stop_program "$pid"
  stop_program "$console"
}

# ---- the run ----

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
started_run=$(date +%s)
elapsed() { echo "$(( ($(date +%s) - started_run) / 60 )) min $(( ($(date +%s) - started_run) % 60 )) s in"; }
# The six orders of the three, in turn: each program takes each place, and the baseline comes before the
# candidate, as often as after it.
orders=("floor baseline candidate" "baseline candidate floor" "candidate floor baseline"
        "floor candidate baseline" "candidate baseline floor" "baseline floor candidate")
for round in $(seq "$rounds"); do
  echo "process_bench: round $round of $rounds, order: ${orders[$(( (round - 1) % 6 ))]}; $(elapsed)"
  for condition in chat quiet no-console kills; do
    position=0
    for role in ${orders[$(( (round - 1) % 6 ))]}; do
      position=$((position + 1))
      run_case "$condition" "$role" "$round" "$position"
      [ "$condition" != chat ] || [ "$role" = floor ] || run_case chat-minimised "$role" "$round" "$position"
    done
  done
done

echo "process_bench: kill counting; $(elapsed)"
# The two builds take turns at going first.
two_kills="$kill_line\\n^1Mira ^7Sol^7 was sabered by $user_name^7"
count_pattern alone baseline 2500 "$kill_line" 1
count_pattern alone candidate 2500 "$kill_line" 1
count_pattern alone floor 2500 "$kill_line" 1
count_pattern kill-then-line candidate 2500 "$kill_line\\n^1Mira ^7Sol^7: ^2nice one" 1
count_pattern kill-then-line baseline 2500 "$kill_line\\n^1Mira ^7Sol^7: ^2nice one" 1
count_pattern kill-then-line floor 2500 "$kill_line\\n^1Mira ^7Sol^7: ^2nice one" 1
count_pattern two-kills baseline 2500 "$two_kills" 2
count_pattern two-kills candidate 2500 "$two_kills" 2
count_pattern every-1.1s candidate 1100 "$kill_line" 1
count_pattern every-1.1s baseline 1100 "$kill_line" 1
count_pattern after-own-chat baseline 2500 "$kill_line" 1 "$user_say"
count_pattern after-own-chat candidate 2500 "$kill_line" 1 "$user_say"

echo "process_bench: huge line; $(elapsed)"
huge_line candidate
huge_line baseline

# ---- figures ----

results=$work/results.txt
{
  echo "process_bench: $(date -u '+%Y-%m-%d %H:%M UTC'), $(( ($(date +%s) - started_run + 30) / 60 )) minutes in all"
  echo "machine   $(nproc) CPUs, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1), load before" \
    "$load_before, after $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "wine      $("$wine_bin/wine64" --version </dev/null), Xvfb"
  echo "baseline  $(sha256sum "$run/baseline/orvanta.exe" | cut -c1-16) $baseline_exe"
  echo "candidate $(sha256sum "$run/candidate/orvanta.exe" | cut -c1-16) $candidate_exe"
  echo "command   $command_line"
  echo
  awk -v rounds="$rounds" -v seconds="$seconds" -v count_seconds="$count_seconds" -v give_up="$huge_give_up" '
    function sort(list, m,   i, j, t) {
      for (i = 2; i <= m; i++) { t = list[i]; j = i - 1; while (j >= 1 && list[j] > t) { list[j + 1] = list[j]; j-- } list[j + 1] = t }
    }
    function median(list, m) { sort(list, m); return (m % 2) ? list[(m + 1) / 2] : (list[m / 2] + list[m / 2 + 1]) / 2 }
    function percentile(list, m, q) { return list[int(q * (m - 1) + 1.5)] }
    # The median over the rounds of a role'"'"'s % of a core (what: 1 program, 2 program + wineserver).
    function share(c, role, what,   r, m, list) {
      m = 0
      for (r = 1; r <= rounds; r++) if ((c, role, r) in prog) list[++m] = value(c, role, r, what)
      return m ? sprintf("%.2f", median(list, m)) : "-"
    }
    function value(c, role, r, what) { return 100 * (what == 1 ? prog[c, role, r] : prog[c, role, r] + srv[c, role, r]) / wall[c, role, r] }
    # The median of the per-round ratios a / b, with their range.
    function ratio(c, a, b, what,   r, m, list, fc, x, y) {
      m = 0
      for (r = 1; r <= rounds; r++) {
        fc = (b == "floor" && c == "chat-minimised") ? "chat" : c
        if (!((c, a, r) in prog) || !((fc, b, r) in prog)) continue
        x = value(c, a, r, what); y = value(fc, b, r, what)
        if (y > 0) list[++m] = x / y
      }
      if (!m) return "-"
      med = median(list, m)
      return sprintf("%.2f (%.2f-%.2f)", med, list[1], list[m])
    }
    function timed(key, ms) { printed[key]++; if (ms != "none") delays[key, ++delayed[key]] = ms }
    # p50 / p99 (nearest rank) of a key'"'"'s kill-to-reply times, and how many prints went unanswered.
    function delay_figures(key, long,   m, j, list, text) {
      m = delayed[key] + 0
      if (!printed[key]) return "-"
      for (j = 1; j <= m; j++) list[j] = delays[key, j]
      sort(list, m)
      if (long) {
        text = sprintf("answered %d of %d", m, printed[key])
        if (m) text = text sprintf(", p50 %.1f ms, p99 %.1f ms (min %.1f, max %.1f)", percentile(list, m, 0.5),
                                   percentile(list, m, 0.99), list[1], list[m])
        return text
      }
      text = m ? sprintf("%.1f / %.1f", percentile(list, m, 0.5), percentile(list, m, 0.99)) : "none"
      return (m < printed[key]) ? text sprintf(", %d none", printed[key] - m) : text
    }
    function table(what, title,   i, c) {
      print title
      printf "  %-22s %8s %9s %10s   %-20s %-20s %s\n", "condition", "floor", "baseline", "candidate",
        "baseline/floor", "candidate/floor", "candidate/baseline"
      for (i = 1; i <= 5; i++) {
        c = conditions[i]
        printf "  %-22s %8s %9s %10s   %-20s %-20s %s\n", names[c], share(c == "chat-minimised" ? "chat" : c, "floor", what),
          share(c, "baseline", what), share(c, "candidate", what), ratio(c, "baseline", "floor", what),
          ratio(c, "candidate", "floor", what), ratio(c, "candidate", "baseline", what)
      }
    }
    BEGIN {
      split("chat chat-minimised quiet no-console kills", conditions, " ")
      names["chat"] = "chat 20/s, shown"; names["chat-minimised"] = "chat 20/s, minimised"
      names["quiet"] = "console quiet"; names["no-console"] = "no console"; names["kills"] = "a kill line a second"
    }
    $1 == "cpu" { wall[$2, $3, $4] = $6; prog[$2, $3, $4] = $7; srv[$2, $3, $4] = $8 }
    $1 == "reply" { asked[$2]++; if ($4 == "none") missed[$2]++; else latency[$2, ++answered[$2]] = $4 }
    $1 == "count" { counts[++nc] = $0 }
    # Kill to reply in the counting patterns, per pattern and build, and the isolated kill'"'"'s, pooled.
    $1 == "latency" {
      timed($2 " " $3, $4)
      if ($2 == "alone" || $2 == "kill-then-line") timed("isolated " $3, $4)
    }
    $1 == "huge" { huge[++nh] = $0 }
    $1 == "open" { opened[++no] = $4 }
    END {
      printf "CPU, %% of one core: medians over %d rounds of %d s; ratios: the median of the per-round ratios, (lowest-highest)\n", rounds, seconds
      print  "against the same round'"'"'s run (the floor of chat minimised is the chat floor)."
      table(1, "\nthe program'"'"'s own process")
      table(2, "\nthe program + the wineserver over the same seconds")
      print "\nkill to reply, kills once a second, every round (replies taken in order, oldest kill first: a wait in a reply queue counts)"
      for (i = 1; i <= 2; i++) {
        role = (i == 1) ? "baseline" : "candidate"; m = answered[role] + 0
        for (j = 1; j <= m; j++) list[j] = latency[role, j]
        sort(list, m)
        printf "  %-9s answered %d of %d", role, m, asked[role] + 0
        if (m) printf ", p50 %.1f ms, p99 %.1f ms (min %.1f, max %.1f)", percentile(list, m, 0.5), percentile(list, m, 0.99), list[1], list[m]
        printf "\n"
      }
      printf "\nkill counting: chat 20 lines/s for %d s, the server model (flood protection on frames of 50 ms, 0-60 ms\n", count_seconds
      print  "of network delay each way, seed 1); a kill print every 2.5 s, every-1.1s a kill every 1.1 s, after-own-chat"
      print  "the user'"'"'s chat line typed 300 ms before each kill. Kill to reply: of each print'"'"'s first kill"
      printf "  %-15s %-9s %7s %8s %7s %6s %8s %12s   %s\n", "pattern", "build", "printed", "registry", "skarvel", "typed",
        "accepted", "user'"'"'s chat", "kill to reply p50 / p99 ms"
      for (i = 1; i <= nc; i++) {
        split(counts[i], f, " ")
        user = (f[15] + 0) ? sprintf("%d of %d", f[17], f[15]) : "-"
        printf "  %-15s %-9s %7s %8s %7s %6s %8s %12s   %s\n", f[2], f[3], f[5], f[7], f[9], f[11], f[13], user,
          delay_figures(f[2] " " f[3], 0)
      }
      print "\nisolated kill to reply: a kill print every 2.5 s, nothing typed by the user (patterns alone and kill-then-line);"
      print "the floor answers each kill line it reads with one typed line, and keeps no count"
      for (i = 1; i <= 3; i++) {
        role = (i == 1) ? "baseline" : (i == 2) ? "candidate" : "floor"
        printf "  %-9s %s\n", role, delay_figures("isolated " role, 1)
      }
      printf "\nhuge line: 1 MB without a line end, then a kill (given up %d s after the kill); WM_NULL probes of the window\n", give_up
      printf "  %-9s %9s %-16s %7s %-26s %11s\n", "build", "printed", "kill answered", "probes", "longest unanswered probe", "program CPU"
      for (i = 1; i <= nh; i++) {
        n = split(huge[i], f, " ")
        if (f[3] == "failed") { printf "  %-9s did not run (see huge-%s.txt)\n", f[2], f[2]; continue }
        for (j = 3; j < n; j += 2) h[f[j]] = f[j + 1]
        answer = (h["reply-ms"] == "none") ? sprintf("no, in %d s", give_up) : sprintf("after %.2f s", h["reply-ms"] / 1000)
        longest = sprintf("%.2f s", h["longest-unanswered-ms"] / 1000)
        if (h["open-ms"] > h["longest-unanswered-ms"]) longest = sprintf("%.2f s, still open", h["open-ms"] / 1000)
        printf "  %-9s %7.1f s %-16s %7d %-26s %6.2f s in %.0f s\n", f[2], h["print-ms"] / 1000, answer, h["probes"], longest,
          h["program-s"], h["wall-s"]
      }
      if (no) {
        sort(opened, no)
        printf "\nthe candidate ran with its statistics window open over 10,000 opponents and 200,000 journal lines;\n"
        printf "opening it, system menu to the whole list shown: %d times, median %.1f ms (min %.1f, max %.1f)\n", no,
          median(opened, no), opened[1], opened[no]
      }
    }' "$raw"
} >"$results"
cat "$results"
{
  echo
  echo "raw: cpu <condition> <role> <round> <place in the round> <wall s> <program CPU s> <wineserver CPU s>;"
  echo "reply <role> <round> <kill to reply ms | none>; count ...; latency <pattern> <role> <kill to reply ms | none>;"
  echo "huge ...; open <condition> <round> <system menu to the whole list shown, ms>"
  cat "$raw"
} >>"$results"
echo "process_bench: summary and raw lines in $results"
exit
}
