#!/usr/bin/env bash
# Builds Orvanta and runs every test: the portable core natively (with sanitizers), then the Windows programs,
# cross-built with MinGW-w64 and run under Wine; then builds the release a player downloads (tools/release.sh),
# so that it can't rot. Fails on the first failure.
#
# The build trees are build/native and build/windows; ORVANTA_BUILD_PREFIX=build/NAME makes them
# build/NAME-native and build/NAME-windows.
#
# Interrupted (Ctrl+C, SIGTERM, SIGHUP) or failing, it ends every process its steps started, and then the Wine
# session of its Windows tree, which ctest's own stop does not reach when ctest is interrupted.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
. tools/processes.sh

require_packages g++ libgtest-dev libgmock-dev googletest libbenchmark-dev "${windows_packages[@]}"

native=build/native
windows=build/windows
if [ -n "${ORVANTA_BUILD_PREFIX:-}" ]; then
  native=$ORVANTA_BUILD_PREFIX-native
  windows=$ORVANTA_BUILD_PREFIX-windows
fi
jobs=$(nproc)

# Only the session of this tree: started by this run, or left by an interrupted run of the same tree.
stop_wine_session() { tools/wine/wine-session stop "$windows"; }
on_exit stop_wine_session

step cmake --preset native -B "$native"
step cmake --build "$native" -j "$jobs"
step ctest --test-dir "$native" --output-on-failure -j "$jobs"

step cmake --preset windows -B "$windows"
step cmake --build "$windows" -j "$jobs"
step ctest --test-dir "$windows" --output-on-failure --no-tests=error

step bash tools/release.sh
