#!/usr/bin/env bash
# Builds Orvanta and runs every test: the portable core natively (with sanitizers), then the Windows programs,
# cross-built with MinGW-w64 and run under Wine. Fails on the first failure.
#
# The build trees are build/native and build/windows; ORVANTA_BUILD_PREFIX=build/NAME makes them
# build/NAME-native and build/NAME-windows.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh

require_packages g++ libgtest-dev libgmock-dev googletest libbenchmark-dev "${windows_packages[@]}"

native=build/native
windows=build/windows
if [ -n "${ORVANTA_BUILD_PREFIX:-}" ]; then
  native=$ORVANTA_BUILD_PREFIX-native
  windows=$ORVANTA_BUILD_PREFIX-windows
fi
jobs=$(nproc)

cmake --preset native -B "$native"
cmake --build "$native" -j "$jobs"
ctest --test-dir "$native" --output-on-failure -j "$jobs"

cmake --preset windows -B "$windows"
cmake --build "$windows" -j "$jobs"
ctest --test-dir "$windows" --output-on-failure --no-tests=error
