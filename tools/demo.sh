#!/usr/bin/env bash
# Orvanta at work: a short game replayed on the stand-in game console, with Orvanta watching it and answering
# in chat, all under Wine. Prints the lines that Orvanta typed into the console, saves a screenshot, then stops
# by itself and cleans up, also when interrupted (Ctrl+C, SIGTERM, SIGHUP) or when a step fails.
#
# The build tree is build/windows; ORVANTA_BUILD_PREFIX=build/NAME makes it build/NAME-windows.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
. tools/processes.sh

require_packages "${windows_packages[@]}" imagemagick

build=build/windows
[ -z "${ORVANTA_BUILD_PREFIX:-}" ] || build=$ORVANTA_BUILD_PREFIX-windows
build=$(realpath -m "$build")
# The programs end with their steps, then the session of the tree.
stop_wine_session() { tools/wine/wine-session stop "$build"; }
on_exit stop_wine_session
step cmake --preset windows -B "$build" >/dev/null
step cmake --build "$build" -j "$(nproc)" --target orvanta standin-console

player="Tavik Rhee"
script=$PWD/tools/standin_console/scripts/demo-game.txt
demo=$build/demo
game_folder="$demo/Game Folder"
rm -rf "$demo"
mkdir -p "$game_folder"
# Installed as a user installs it: orvanta.exe copied into the game's folder.
cp "$build/bin/orvanta.exe" "$game_folder/"

step tools/wine/wine-session start "$build" >/dev/null
export ORVANTA_BUILD_DIR=$build
# shellcheck disable=SC1091
. "$build/wine-session.env"

# Windows programs see the Unix file system as drive Z:.
windows_path() { local path=${1//\//\\}; printf 'Z:%s' "$path"; }

# The replayed game lasts as long as its delays add up to; the replies that follow take a few seconds more.
game_ms=$(awk -F'\t' '$1 ~ /^[0-9]+$/ { total += $1 } END { print total + 0 }' "$script")
run_seconds=$(( game_ms / 1000 + 8 ))

in_group tools/wine/wine-run "$build/bin/standin-console.exe" --name "$player" \
  --script "$(windows_path "$script")" --transcript "$(windows_path "$demo/transcript.txt")" >/dev/null 2>&1
in_group tools/wine/wine-run "$game_folder/orvanta.exe" >/dev/null 2>&1

echo "Replaying a short game as \"$player\" for about $run_seconds seconds..."
step sleep "$run_seconds"
step import -window root "$demo/screenshot.png"

echo
echo "Orvanta typed these lines into the game console:"
if [ -s "$demo/transcript.txt" ]; then
  # Transcript lines are "<ms since the console started>\t<command>".
  awk -F'\t' '{ printf "  %6.1f s  %s\n", $1 / 1000, substr($0, length($1) + 2) }' "$demo/transcript.txt"
else
  echo "  (none)"
fi
echo
echo "Screenshot: $demo/screenshot.png"
