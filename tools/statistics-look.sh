#!/usr/bin/env bash
# The statistics window on a sample of a player's record (a few dozen opponents, thirty days), under Wine at the
# given DPI (96 unless told), saved as a screenshot cut to the window: build/windows/look/statistics-DPI.png.
#
#   tools/statistics-look.sh [DPI]
#
# The build tree is build/windows; ORVANTA_BUILD_PREFIX=build/NAME makes it build/NAME-windows.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
. tools/processes.sh

require_packages "${windows_packages[@]}" imagemagick x11-utils

dpi=${1:-96}
build=build/windows
[ -z "${ORVANTA_BUILD_PREFIX:-}" ] || build=$ORVANTA_BUILD_PREFIX-windows
build=$(realpath -m "$build")
# A session of its own, so that the DPI set in its prefix never reaches the tests' one.
session=$build/look
stop_wine_session() { tools/wine/wine-session stop "$session"; }
on_exit stop_wine_session
step cmake --preset windows -B "$build" >/dev/null
step cmake --build "$build" -j "$(nproc)" --target statistics-preview
mkdir -p "$session"
step tools/wine/wine-session start "$session" >/dev/null
export ORVANTA_BUILD_DIR=$session
# shellcheck disable=SC1091
. "$session/wine-session.env"

step tools/wine/wine-run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
in_group tools/wine/wine-run "$build/tests-bin/statistics-preview.exe" >/dev/null 2>&1
step sleep 4

shot=$session/statistics-$dpi.png
window=$(xwininfo -root -children | awk '/"Statistics"/ { print $1; exit }')
if [ -n "$window" ]; then
  step import -window "$window" "$shot"
else
  step import -window root "$shot"
fi
echo "Screenshot: $shot"
