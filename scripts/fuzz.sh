#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang 16 in build-fuzz/ (installing clang-16 and
# its fuzzer runtime when missing) and runs each for FUZZ_SECONDS (default 30), keeping what each
# one found interesting in build-fuzz/corpus/NAME for the next run. Exits non-zero on the first
# target that crashes, hangs or breaks one of its checks; the input that did it is saved in
# build-fuzz/ as crash-*, timeout-* or leak-*. Usage: scripts/fuzz.sh [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/setup.sh"

QUILVANE_PACKAGES+=(clang-16 libclang-rt-16-dev)
quilvane_setup

build="$root/build-fuzz"
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  targets=(fuzz_settings fuzz_ads fuzz_remote_config fuzz_wav_header fuzz_command_line fuzz_picture_header
    fuzz_protocol_message)
fi
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
    -DQUILVANE_FUZZ=ON -DQUILVANE_BENCH=OFF
fi
cmake --build "$build" -j"$(quilvane_jobs)" --target "${targets[@]}"

for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  log="$build/$target.log"
  mkdir -p "$corpus"
  echo "fuzz: $target for ${FUZZ_SECONDS:-30} s"
  status=0
  (cd "$build" && "$build/tests/fuzz/$target" "$corpus" -max_total_time="${FUZZ_SECONDS:-30}" -max_len=8192 \
    -timeout=10 -print_final_stats=1 >"$log" 2>&1) || status=$?
  grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
  if [[ $status -ne 0 ]]; then
    tail -n 60 "$log" >&2
    echo "fuzz: $target failed (status $status); its input is saved in $build" >&2
    exit "$status"
  fi
done
