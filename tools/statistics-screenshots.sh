#!/usr/bin/env bash
# The statistics window as a player sees it, for the README: orvanta.exe under Wine beside the stand-in console,
# with a record made up by tools/record-fixture (a few dozen opponents, 30 days of a journal), at 96 and at 144 DPI,
# each in a Wine session and prefix of its own. Writes docs/screenshots/statistics-<dpi>dpi.png and stops
# everything it started, also when interrupted.
#
# ORVANTA_SCREENSHOT_OPPONENTS and ORVANTA_SCREENSHOT_ROWS change the record's size; the opener says how long the
# window took to show its list.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
. tools/processes.sh

require_packages "${windows_packages[@]}" imagemagick python3

build=$(realpath -m build/windows)
opponents=${ORVANTA_SCREENSHOT_OPPONENTS:-40}
rows=${ORVANTA_SCREENSHOT_ROWS:-600}
player="Tavik Rhee"
caption="Vexdal's Orvanta for Academy Mod v1.6"
sessions=()
stop_sessions() { local session; for session in "${sessions[@]}"; do tools/wine/wine-session stop "$session"; done; }
on_exit stop_sessions
step cmake --preset windows -B "$build" >/dev/null
step cmake --build "$build" -j "$(nproc)" --target orvanta standin-console statistics-opener

windows_path() { local path=${1//\//\\}; printf 'Z:%s' "$path"; }

# A Windows program in the session that ORVANTA_BUILD_DIR names, its output left out.
in_wine() { tools/wine/wine-run "$@" 2>/dev/null | tr -d '\r'; }

shoot() {
  local dpi=$1 session=$build/screenshots-${1}dpi
  rm -rf "$session"
  mkdir -p "$session/game"
  sessions+=("$session")
  step tools/wine/wine-session start --own-display 1600x1100x24 "$session" >/dev/null
  export ORVANTA_BUILD_DIR=$session
  # Its display, for the screenshot.
  # shellcheck disable=SC1091
  . "$session/wine-session.env"
  in_wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
  in_wine reg add 'HKCU\Software\Skarvel\program' /v name /t REG_SZ /d "$player" /f >/dev/null
  in_wine reg add 'HKCU\Software\Skarvel\program' /v kills /t REG_SZ /d 1377 /f >/dev/null
  in_wine reg add 'HKCU\Software\Skarvel\program' /v deaths /t REG_SZ /d 811 /f >/dev/null
  local appdata
  appdata=$(in_wine winepath -u "$(in_wine cmd /c 'echo %APPDATA%')")
  mkdir -p "$appdata/Orvanta"
  tools/record-fixture --victims "$session/game/skarvel.dll" --journal "$appdata/Orvanta/journal.csv" \
    --opponents "$opponents" --rows "$rows"
  cp "$build/bin/orvanta.exe" "$session/game/"
  # Tonight's play: the console prints a few kills and a death once Orvanta watches.
  printf '%s\t%s\n' 3000 "Kyle Quell^7 was sabered by $player^7" 1500 "^1Rhee ^7Sol^7 was sabered by $player^7" \
    1500 "$player^7 was sabered by <DS>Ann Sarn^7" 1500 "Kell Voss^7 received a kick from $player^7" \
    >"$session/tonight.txt"
  in_group tools/wine/wine-run "$build/bin/standin-console.exe" --name "$player" \
    --script "$(windows_path "$session/tonight.txt")" >/dev/null 2>&1
  in_group tools/wine/wine-run "$session/game/orvanta.exe" >/dev/null 2>&1
  step sleep 10
  local opened
  opened=$(in_wine "$build/bin/statistics-opener.exe" --caption "$caption")
  echo "$dpi DPI: $opened"
  [ -n "$opened" ] || { echo "The statistics window did not open." >&2; exit 1; }
  # The list and the chart painted, then the window alone.
  step sleep 2
  local left top width height
  read -r _ _ _ _ _ left top width height <<<"$opened"
  import -window root -crop "${width}x${height}+${left}+${top}" +repage "docs/screenshots/statistics-${dpi}dpi.png"
  tools/wine/wine-session stop "$session"
}

shoot 96
shoot 144
echo "Screenshots: docs/screenshots/statistics-96dpi.png, docs/screenshots/statistics-144dpi.png"
