#!/usr/bin/env bash
# Builds every program and test with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ (unoptimised, line tables only: it builds several times faster than -O2 -g)
# and runs every test under them, exiting with ctest's status. Any report fails its test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/setup.sh"

build="$root/build-sanitize"
quilvane_setup
quilvane_configure_checking_build "$root" "$build" -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUILVANE_SANITIZE=ON
cmake --build "$build" -j"$(quilvane_jobs)"

# intercept_tls_get_addr=0: LeakSanitizer otherwise scans the dynamic thread-local blocks it saw
# handed out, and one of a graphics driver module can be stale by the end of a run, which crashes
# its scan at exit (after the test passed) instead of reporting anything.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/sanitize/lsan.supp:print_suppressions=0"
exec ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(quilvane_jobs)"
