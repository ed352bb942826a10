#!/usr/bin/env bash
# Plays the real game window under Xvfb and measures what a player's machine pays, each figure
# beside the bare SDL2 program's (bare_sdl_window) from the same run, since absolute times vary
# from run to run. CPU is the whole process's (every driver thread of the software rasteriser
# included), read from /proc/PID/stat.
#   bench/window/run.sh [BUILD_DIR]       (default: build)
#   GAME=/other/build/quilvane bench/window/run.sh   measures another build of the game (before/after)
#   BEFORE=/other/build/quilvane bench/window/run.sh also times that build's first frame, in the same turns
#   RENDERER=opengl bench/window/run.sh   draws the game with OpenGL (Xvfb's default is software)
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build}
GAME=${GAME:-$BUILD/quilvane}
RENDERER=${RENDERER:-auto}
BARE=$BUILD/bench/bare_sdl_window
PROBE=$PWD/$BUILD/bench/libfirst_present_probe.so
for f in "$GAME" "$BARE" "$PROBE" ${BEFORE:+"$BEFORE"}; do [[ -e $f ]] || { echo "missing $f: build first" >&2; exit 1; }; done
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool" >&2; exit 1; }

source bench/window/common.sh

row() { printf '%-34s %10s %10s %8s\n' "$1" "$2" "$3" "$4"; }

echo "== measuring the bare SDL2 window"
BARE_PID=$(start bare "$BARE" 450 800); PIDS+=("$BARE_PID")
window_of "$BARE_PID" >/dev/null; sleep 2
BARE_IDLE=$(cpu_ms_per_s "$BARE_PID" 5)
BARE_RSS=$(rss_mb "$BARE_PID")
stop "$BARE_PID"

echo "== playing the game"
DATA=$WORK/data; mkdir -p "$DATA"
GAME_PID=$(start game "$GAME" --renderer "$RENDERER" --data-dir "$DATA" --window 450x800); PIDS+=("$GAME_PID")
WIN=$(window_of "$GAME_PID"); sleep 3
HOME_STILL=$(cpu_ms_per_s "$GAME_PID" 10)
click "$WIN" 385 37; sleep 2          # the settings panel
PANEL_STILL=$(cpu_ms_per_s "$GAME_PID" 10)
stop "$GAME_PID"
# A fresh start for the level: the panel's close button differs from screen to screen.
# The seed fixes level 1's cut, and with it where the piece its tutorial points at lies in the tray:
# only that piece can be lifted there.
GAME_PID=$(start game2 "$GAME" --renderer "$RENDERER" --data-dir "$DATA" --window 450x800 --seed 7); PIDS+=("$GAME_PID")
WIN=$(window_of "$GAME_PID"); sleep 3
click "$WIN" 225 289; sleep 3          # PLAY: level 1, its light pulsing and the tutorial hand moving
LEVEL_IDLE=$(cpu_ms_per_s "$GAME_PID" 5)
LEVEL_RSS=$(rss_mb "$GAME_PID")
# Drag the piece around in circles over the board without letting go.
xdotool mousemove --window "$WIN" 115 575; sleep 0.1; xdotool mousedown 1
for y in 565 550 530 500; do xdotool mousemove --window "$WIN" 130 $y; sleep 0.03; done
(
  end=$((SECONDS + 6))
  while ((SECONDS < end)); do
    for p in "160 470" "190 430" "160 390" "130 430"; do xdotool mousemove --window "$WIN" $p; sleep 0.02; done
  done
) &
DRAGGER=$!
sleep 0.5
DRAGGING=$(cpu_ms_per_s "$GAME_PID" 5)
wait "$DRAGGER"
xdotool mouseup 1
stop "$GAME_PID"

echo "== exec -> first frame (median of 9, taken in turns)"
first_frame_ms() {  # first_frame_ms COMMAND...
  local stamp=$WORK/first-present t0 t1 pid
  rm -f "$stamp"
  t0=$(date +%s%N)
  FIRST_PRESENT_FILE=$stamp LD_PRELOAD=$PROBE "$@" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 500); do [[ -s $stamp ]] && break; sleep 0.01; done
  t1=$(cat "$stamp" 2>/dev/null || echo "$t0")
  stop "$pid"
  echo $(( (t1 - t0) / 1000000 ))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
first_frame_ms "$GAME" --renderer "$RENDERER" --data-dir "$DATA" >/dev/null  # warm the shader and file caches
first_frame_ms "$BARE" >/dev/null
# The other build starts from a copy of the data folder the game was just played in.
BEFORE_DATA=$WORK/before-data
if [[ -n ${BEFORE:-} ]]; then
  cp -r "$DATA" "$BEFORE_DATA"
  first_frame_ms "$BEFORE" --data-dir "$BEFORE_DATA" >/dev/null
fi
# Taken in turns, so that a machine that speeds up or slows down during the run moves all alike.
BARE_TIMES=() GAME_TIMES=() BEFORE_TIMES=() EMPTY_TIMES=()
for turn in $(seq 9); do
  BARE_TIMES+=("$(first_frame_ms "$BARE" 450 800)")
  GAME_TIMES+=("$(first_frame_ms "$GAME" --renderer "$RENDERER" --data-dir "$DATA" --window 450x800)")
  # A first start: a data folder of its own each time, so no rasterised art to read back.
  EMPTY_TIMES+=("$(first_frame_ms "$GAME" --renderer "$RENDERER" --data-dir "$WORK/empty-$turn" --window 450x800)")
  if [[ -n ${BEFORE:-} ]]; then
    BEFORE_TIMES+=("$(first_frame_ms "$BEFORE" --data-dir "$BEFORE_DATA" --window 450x800)")
  fi
done
BARE_FIRST=$(printf '%s\n' "${BARE_TIMES[@]}" | median)
GAME_FIRST=$(printf '%s\n' "${GAME_TIMES[@]}" | median)
EMPTY_FIRST=$(printf '%s\n' "${EMPTY_TIMES[@]}" | median)

echo
row "" "game" "bare SDL2" "ratio"
row "CPU, still home screen (ms/s)" "$HOME_STILL" "$BARE_IDLE" "$(ratio "$HOME_STILL" "$BARE_IDLE")"
row "CPU, still settings panel (ms/s)" "$PANEL_STILL" "$BARE_IDLE" "$(ratio "$PANEL_STILL" "$BARE_IDLE")"
row "CPU, idle in level 1 (ms/s)" "$LEVEL_IDLE" "$BARE_IDLE" "$(ratio "$LEVEL_IDLE" "$BARE_IDLE")"
row "CPU, dragging a piece (ms/s)" "$DRAGGING" "$BARE_IDLE" "$(ratio "$DRAGGING" "$BARE_IDLE")"
row "resident memory in a level (MB)" "$LEVEL_RSS" "$BARE_RSS" "$(ratio "$LEVEL_RSS" "$BARE_RSS")"
row "exec -> first frame (ms)" "$GAME_FIRST" "$BARE_FIRST" "$(ratio "$GAME_FIRST" "$BARE_FIRST")"
row "  with an empty data folder (ms)" "$EMPTY_FIRST" "$BARE_FIRST" "$(ratio "$EMPTY_FIRST" "$BARE_FIRST")"
row "  (against the game's own warm start)" "" "$GAME_FIRST" "$(ratio "$EMPTY_FIRST" "$GAME_FIRST")"
if [[ -n ${BEFORE:-} ]]; then
  BEFORE_FIRST=$(printf '%s\n' "${BEFORE_TIMES[@]}" | median)
  row "exec -> first frame, BEFORE (ms)" "$BEFORE_FIRST" "$BARE_FIRST" "$(ratio "$BEFORE_FIRST" "$BARE_FIRST")"
fi
