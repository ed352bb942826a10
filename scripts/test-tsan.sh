#!/usr/bin/env bash
# Builds the engine, the game, their tests and the program with ThreadSanitizer in build-tsan/
# (-O1 with line tables, debug checks on; no benchmarks, fuzzers or install) and runs the tests
# under it, exiting with ctest's status. Any report fails its test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/setup.sh"

build="$root/build-tsan"
quilvane_setup
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
    -DQUILVANE_TSAN=ON -DQUILVANE_BENCH=OFF -DQUILVANE_WERROR="$([[ "${CI:-}" == "true" ]] && echo ON || echo OFF)"
fi
cmake --build "$build" -j"$(quilvane_jobs)"

export TSAN_OPTIONS="suppressions=$root/tools/sanitize/tsan.supp:print_suppressions=0:second_deadlock_stack=1"
exec ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(quilvane_jobs)"
