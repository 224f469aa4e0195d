# shellcheck shell=bash
# Sourced by the project's scripts: ends what they start by PID, never by name, since on a desktop other programs
# of the same names belong to someone else.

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
