#!/usr/bin/env bash
# Frames in play, each figure beside the bare SDL2 program's from the same run: the CPU of level
# 1's pulsing light after the first piece is placed, of a drag in a 450 x 800 and a 1080 x 1920
# window, and how evenly frames reach the screen while dragging (intervals of a whole missed
# frame or more, from the time of every present). CPU is the whole process's, from /proc.
#   bench/window/frames.sh [BUILD_DIR]    (default: build)
#   GAME=/other/build/quilvane bench/window/frames.sh   measures another build of the game
#   ROUNDS=3 bench/window/frames.sh                      repeats the whole set
#   SHOTS=DIR bench/window/frames.sh                     keeps a screenshot of the pulsing light
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build}
GAME=${GAME:-$BUILD/quilvane}
BARE=$BUILD/bench/bare_sdl_window
PROBE=$PWD/$BUILD/bench/libfirst_present_probe.so
ROUNDS=${ROUNDS:-1}
for f in "$GAME" "$BARE" "$PROBE"; do [[ -e $f ]] || { echo "missing $f: build first" >&2; exit 1; }; done
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool" >&2; exit 1; }
XVFB_SCREEN=1200x2000x24
source bench/window/common.sh

PRESENTS=$WORK/presents
# Share of present intervals in the file that last 1.5 frames of 60 Hz or more, in per cent, and
# how many intervals there were; the first and last half second (the press, the release) left out.
doubled() {
  awk '{ t[NR] = $1 / 1e6 }
       END { for (i = 2; i <= NR; i++) if (t[i - 1] >= t[1] + 500 && t[i] <= t[NR] - 500) {
               n++; if (t[i] - t[i - 1] >= 25) late++ }
             if (n) printf "%.2f %d\n", 100 * late / n, n; else print "- 0" }' "$1"
}
# drag WINDOW SCALE SECONDS: presses at the tutorial's piece and circles over the board at about
# 200 moves a second (faster than the frames, so that every frame has a move to show), all from one
# xdotool in screen coordinates, so that the moves keep their pace. Coordinates are the 450 x 800
# window's, times SCALE.
drag() {
  local win=$1 scale=$2 seconds=$3 X Y
  eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^[XY]=')"
  awk -v s="$scale" -v x0="$X" -v y0="$Y" -v n=$((seconds * 200)) 'BEGIN {
    printf "mousemove %d %d sleep 0.1 mousedown 1", x0 + 115 * s, y0 + 575 * s
    split("565 550 530 500", ys, " ")
    for (k = 1; k <= 4; k++) printf " mousemove %d %d sleep 0.03", x0 + 130 * s, y0 + ys[k] * s
    for (i = 0; i < n; i++) {
      a = i * 6.2832 / 100
      printf " mousemove %d %d sleep 0.005", x0 + (160 + 30 * cos(a)) * s, y0 + (430 + 40 * sin(a)) * s
    }
    print " mouseup 1"
  }' | xargs xdotool
}
# The first piece of level 1 (cut by seed 7) dropped on its place: the light then pulses.
place_first_piece() {
  xdotool mousemove --window "$1" 115 575 mousedown 1 sleep 0.1 mousemove --window "$1" 118 560 sleep 0.05 \
    mousemove --window "$1" 120 500 sleep 0.05 mousemove --window "$1" 120 480 sleep 0.3 mouseup 1
}
# level_window W H: the game in a W x H window with level 1 open; echoes "PID WINDOW".
level_window() {
  local data pid win scale
  data=$(mktemp -d -p "$WORK")
  pid=$(start "game$1" env PRESENT_TIMES_FILE="$PRESENTS" LD_PRELOAD="$PROBE" \
    "$GAME" --data-dir "$data" --window "$1x$2" --seed 7)
  win=$(window_of "$pid"); sleep 3
  scale=$(awk -v w="$1" 'BEGIN { print w / 450 }')
  xdotool mousemove --window "$win" $(awk -v s="$scale" 'BEGIN { printf "%d %d", 225 * s, 289 * s }') click 1
  sleep 3
  echo "$pid $win"
}

# measured_drag PID WINDOW SCALE: drags for six seconds; echoes the process's CPU meanwhile (ms/s),
# the share of doubled present intervals and how many there were.
measured_drag() {
  local cpu dragger
  : >"$PRESENTS"
  drag "$2" "$3" 6 &
  dragger=$!
  sleep 0.5
  cpu=$(cpu_ms_per_s "$1" 5)
  wait "$dragger"
  echo "$cpu $(doubled "$PRESENTS")"
}

row() { printf '%-40s %10s %10s %8s\n' "$1" "$2" "$3" "$4"; }
for ((round = 1; round <= ROUNDS; round++)); do
  echo "== round $round: the bare SDL2 window, 450 x 800 and 1080 x 1920"
  : >"$PRESENTS"
  pid=$(start bare env PRESENT_TIMES_FILE="$PRESENTS" LD_PRELOAD="$PROBE" "$BARE" 450 800); PIDS+=("$pid")
  win=$(window_of "$pid"); sleep 2
  read -r BARE_SMALL BARE_DOUBLED BARE_INTERVALS < <(measured_drag "$pid" "$win" 1)
  stop "$pid"
  pid=$(start bare_large "$BARE" 1080 1920); PIDS+=("$pid")
  window_of "$pid" >/dev/null; sleep 2
  BARE_LARGE=$(cpu_ms_per_s "$pid" 5)
  stop "$pid"

  echo "== round $round: the game, level 1 at 450 x 800"
  read -r pid win < <(level_window 450 800); PIDS+=("$pid")
  read -r DRAG_SMALL GAME_DOUBLED GAME_INTERVALS < <(measured_drag "$pid" "$win" 1)
  sleep 1
  place_first_piece "$win"; sleep 2
  GLOW=$(cpu_ms_per_s "$pid" 5)
  [[ -n ${SHOTS:-} ]] && import -window "$win" "$SHOTS/glow.png"
  stop "$pid"

  echo "== round $round: the game, level 1 at 1080 x 1920"
  read -r pid win < <(level_window 1080 1920); PIDS+=("$pid")
  read -r DRAG_LARGE _ _ < <(measured_drag "$pid" "$win" 2.4)
  stop "$pid"

  echo
  row "" "game" "bare SDL2" "ratio"
  row "CPU, light pulsing in level 1 (ms/s)" "$GLOW" "$BARE_SMALL" "$(ratio "$GLOW" "$BARE_SMALL")"
  row "CPU, dragging at 450 x 800 (ms/s)" "$DRAG_SMALL" "$BARE_SMALL" "$(ratio "$DRAG_SMALL" "$BARE_SMALL")"
  row "CPU, dragging at 1080 x 1920 (ms/s)" "$DRAG_LARGE" "$BARE_LARGE" "$(ratio "$DRAG_LARGE" "$BARE_LARGE")"
  row "  (bare at 450 x 800)" "" "$BARE_SMALL" "$(ratio "$DRAG_LARGE" "$BARE_SMALL")"
  row "doubled frame intervals, dragging (%)" "$GAME_DOUBLED" "$BARE_DOUBLED" "of $GAME_INTERVALS/$BARE_INTERVALS"
  echo
done
