#!/usr/bin/env bash
# Builds the game and the bench in an optimised build of their own and prints every figure.
# Arguments go to the bench (e.g. --quick, --only physics,liquid).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHUEFALL_BENCH=ON -DHUEFALL_TESTS=OFF > /dev/null
cmake --build "$build" -j4 --target huefall huefall-bench > /dev/null
exec "$build/bench/huefall-bench" "$@"
