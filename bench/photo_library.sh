#!/usr/bin/env bash
# What a large photo library costs the game, against an empty pictures folder: a data folder whose
# pictures/ holds N photo-sized JPEGs (default 10000: a few distinct 4000 x 3000 photos made with
# ImageMagick, hard-linked under N names, so that it takes seconds and no disk), then
#   - the headless start up to the first frame (the home screen), empty, at the first start with
#     the library (nothing known yet) and at the next (the index known);
#   - the resident memory at its peak over ten seconds of a headless run, the worker preparing;
#   - how long SIGTERM takes to end the program while the picture worker is busy: with the
#     library, and with a folder of 100 interlaced 7000 x 7000 PNG bombs.
# usage: bench/photo_library.sh [N] [PROGRAM]   (PROGRAM: build/quilvane by default)
set -euo pipefail

count=${1:-10000}
program=$(realpath "${2:-build/quilvane}")
work=$(mktemp -d /tmp/quilvane-photos.XXXXXX)
trap 'rm -rf "$work"' EXIT

now() { date +%s%N; }
ms() { echo $(( ($2 - $1) / 1000000 )); }

mkdir -p "$work/empty" "$work/library/pictures" "$work/bombs/pictures"
for k in 1 2 3 4 5 6 7 8; do
  convert -seed "$k" -size 400x300 plasma:fractal -resize 4000x3000 -quality 90 "$work/photo-$k.jpg"
done
for ((n = 1; n <= count; n++)); do
  ln "$work/photo-$(( n % 8 + 1 )).jpg" "$work/library/pictures/$(printf 'photo-%05d.jpg' "$n")"
done
convert -size 7000x7000 xc:white -interlace PNG "$work/bomb.png"
for ((n = 1; n <= 100; n++)); do ln "$work/bomb.png" "$work/bombs/pictures/bomb-$n.png"; done
echo "made $count photos ($(du -h "$work/photo-1.jpg" | cut -f1) each) in $work"

first_frame() {  # the median of five headless starts to the first frame
  local times=() start
  for _ in 1 2 3 4 5; do
    start=$(now)
    "$program" --headless --run-for 0 --data-dir "$1" >/dev/null 2>&1
    times+=("$(ms "$start" "$(now)")")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}
peak_memory() {  # kilobytes
  "$program" --headless --run-for 604800 --data-dir "$1" >/dev/null 2>&1 &
  local pid=$!
  sleep 10
  awk '/VmHWM/ { print $2 }' "/proc/$pid/status"
  kill -TERM "$pid"
  wait "$pid" || true
}
sigterm() {  # milliseconds from SIGTERM to the end, one second after the start
  "$program" --headless --run-for 604800 --data-dir "$1" >/dev/null 2>&1 &
  local pid=$! start
  sleep 1
  start=$(now)
  kill -TERM "$pid"
  wait "$pid" || true
  ms "$start" "$(now)"
}

echo "first frame, empty folder:           $(first_frame "$work/empty") ms"
rm -rf "$work/library/pictures/.cache"
start=$(now)
"$program" --headless --run-for 0 --data-dir "$work/library" >/dev/null 2>&1
echo "first frame, $count photos, first start: $(ms "$start" "$(now)") ms"
echo "SIGTERM to exit, worker busy with the photos: $(sigterm "$work/library") ms"
echo "first frame, $count photos, indexed:  $(first_frame "$work/library") ms"
echo "peak resident memory, empty folder:  $(peak_memory "$work/empty") KB"
echo "peak resident memory, $count photos: $(peak_memory "$work/library") KB"
echo "SIGTERM to exit, worker decoding PNG bombs: $(sigterm "$work/bombs") ms"
echo "prepared copies written: $(find "$work/library/pictures/.cache" -name '*.png' | wc -l) of the photos," \
  "$(find "$work/bombs/pictures/.cache" -name '*.png' | wc -l) of the bombs"
