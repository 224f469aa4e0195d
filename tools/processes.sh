# shellcheck shell=bash
# Sourced by the project's scripts: ends what they start by PID or by a process group of their own, never by
# name, since on a desktop other programs of the same names belong to someone else.

# start_time PID: the process's start time (field 22 of /proc/PID/stat, counted after the command name, which may
# hold spaces); nothing once it has ended, a zombie included. With the PID it tells our process from a later one
# that was given the same PID.
start_time() { awk '{ sub(/^.*\) /, ""); if ($1 != "Z") print $20 }' "/proc/$1/stat" 2>/dev/null || true; }

# stop_process PID START: ends the process if it is still the one that started at START: TERM, then KILL when it
# has not ended within 5 s.
stop_process() {
  [ -n "$2" ] || return 0
  [ "$(start_time "$1")" = "$2" ] || return 0
  kill "$1" 2>/dev/null || true
  for _ in $(seq 50); do
    [ "$(start_time "$1")" = "$2" ] || return 0
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null || true
}

# A signal becomes an exit, so that the script's EXIT trap is the one place that cleans up. (A script started in
# the background by another script ignores SIGINT, and can't trap it.)
exit_on_signals() {
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
}

# ---- steps: commands run in process groups of their own, so that an interruption or a failure ends each ----
# ---- with every process it started (ctest's tests, a build's compilers), where ending the command alone ----
# ---- would leave them running ----

declare -A step_groups=() # group, named by its first process's PID -> that process's start time

# in_group <command...>: starts the command in the background, in a new process group.
in_group() {
  set -m
  "$@" </dev/null &
  set +m
  step_groups[$!]=$(start_time "$!")
}

# step <command...>: runs the command in a group of its own and waits for it, so that a signal is handled at once
# rather than when the command ends. Its status is the command's. A group left empty is forgotten at once, so
# that a script of many steps never signals a group number that the system has given out again.
step() {
  in_group "$@"
  local group=$! status=0
  wait "$group" || status=$?
  group_running "$group" || unset "step_groups[$group]"
  return "$status"
}

# A group is ours while its first process is, or has ended with others of the group left: no new process is given
# the number of a group that still has members.
group_ours() {
  local now
  now=$(start_time "$1")
  [ -z "$now" ] || [ "$now" = "${step_groups[$1]}" ]
}

# Whether any process of the group still runs; one that has ended and waits to be reaped does not count.
group_running() { ps -eo pgid=,stat= | awk -v group="$1" '$1 == group && $2 !~ /^Z/ { found = 1 } END { exit !found }'; }

# on_exit FUNCTION: when the script ends, fails or is interrupted, ends every step's group still running (TERM,
# then KILL after 5 s), then calls the script's FUNCTION; a second Ctrl+C does not cut that short.
on_exit() {
  exit_on_signals
  # shellcheck disable=SC2064
  trap "trap '' INT TERM HUP; end_steps; $1" EXIT
}

end_steps() {
  local group
  for group in "${!step_groups[@]}"; do
    if group_ours "$group"; then kill -TERM -- "-$group" 2>/dev/null || true; fi
  done
  for group in "${!step_groups[@]}"; do
    for _ in $(seq 50); do group_running "$group" || break; sleep 0.1; done
    if group_ours "$group"; then kill -KILL -- "-$group" 2>/dev/null || true; fi
  done
  # Only the steps' own first processes: programs the script started otherwise are its own to stop.
  [ ${#step_groups[@]} -eq 0 ] || wait "${!step_groups[@]}" 2>/dev/null || true
}
