#!/usr/bin/env bash
# The program in a real window, under Xvfb, run by ctest: the start-up that only a window takes
# (the window opened while the first scene is built beside it, the driver, the sound device
# opened after the first frame), then the autoplayer finishing levels through pointer events.
# Skipped (77) where Xvfb is missing.
# usage: window_plays.sh QUILVANE_BINARY
set -euo pipefail

game=$1
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f $work/game.log ]] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}

# A display of our own: Xvfb picks a free one and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
# A machine whose X server cannot start says nothing about the game.
[[ -s $work/display ]] || { echo "SKIP: Xvfb did not start: $(tail -1 "$work/xvfb.log")"; exit 77; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# The level reached, from the settings file (0 before there is one).
level() {
  [[ -f $work/data/settings.json ]] || { echo 0; return; }
  sed -n '/"Level":/{s/.*"Level": *\([0-9][0-9]*\).*/\1/p;q}' "$work/data/settings.json"
}

# One run per way of drawing: Xvfb offers no direct rendering, so "auto" draws in software there,
# and "opengl" draws through Mesa's llvmpipe.
play() {  # play RENDERER
  rm -rf "$work/data"
  "$game" --data-dir "$work/data" --window 450x800 --renderer "$1" --autoplay >"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  reached=0
  for _ in $(seq 600); do
    kill -0 "$game_pid" 2>/dev/null || fail "$1: the program ended by itself"
    reached=$(level)
    ((${reached:-0} >= 3)) && break
    sleep 0.1
  done
  ((${reached:-0} >= 3)) || fail "$1: two levels were not finished in 60 s (level ${reached:-none})"

  kill -TERM "$game_pid"
  status=0
  wait "$game_pid" || status=$?
  ((status == 128 + 15)) || fail "$1: exit status $status after SIGTERM, not $((128 + 15))"
  # Errors and warnings, bar the machine's missing sound device, are faults of the run.
  if grep -v 'audio' "$work/game.log" | grep -E 'quilvane (error|warning)' >&2; then fail "$1: the run logged the above"; fi
  [[ -s $work/data/window.json ]] || fail "$1: the window's size and place were not remembered"
  echo "$1: level $(level) reached in a window"
}

play auto
grep -q 'drawing in software' "$work/game.log" || fail "auto: Xvfb's window was not drawn in software"
play opengl
if grep -q 'drawing in software' "$work/game.log"; then fail "opengl: the window was drawn in software"; fi
