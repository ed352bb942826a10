#!/usr/bin/env bash
# Builds the engine, the game, their tests and the program with ThreadSanitizer in build-tsan/
# (-O1 with line tables, debug checks on; no benchmarks, fuzzers or install) and runs the tests
# under it, exiting with ctest's status. Any report fails its test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/setup.sh"

build="$root/build-tsan"
quilvane_setup
quilvane_configure_checking_build "$root" "$build" "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DQUILVANE_TSAN=ON
cmake --build "$build" -j"$(quilvane_jobs)"

export TSAN_OPTIONS="suppressions=$root/tools/sanitize/tsan.supp:print_suppressions=0:second_deadlock_stack=1"
exec ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(quilvane_jobs)"
