#!/usr/bin/env bash
# Builds the game (optimised) and starts it; any arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUEFALL_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target huefall huefall-save
exec build/release/app/huefall "$@"
