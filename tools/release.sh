#!/usr/bin/env bash
# Builds the release a player downloads: build/release/orvanta-<version>-win64.zip, holding orvanta.exe (Release,
# static, stripped) and the player's README (docs/player-readme.txt), and its SHA-256 beside it
# (orvanta-<version>-win64.zip.sha256, as sha256sum -c reads it). The version is the project's, set once in the
# top CMakeLists.txt. Installs the packages it needs when run as root, otherwise prints the apt-get line to run.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
. tools/processes.sh

require_packages cmake make g++-mingw-w64-x86-64-posix

release=$PWD/build/release
step cmake --preset windows -B "$release/tree" -DORVANTA_BUILD_TESTS=OFF -DORVANTA_BUILD_BENCHMARKS=OFF \
  -DCMAKE_EXE_LINKER_FLAGS=-s -DORVANTA_RELEASE_DIR="$release"
step cmake --build "$release/tree" -j "$(nproc)" --target release
