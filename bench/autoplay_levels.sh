#!/usr/bin/env bash
# Headless autoplay through many levels: levels per second of wall time, and resident memory
# after the first levels against the end (it should stay flat: pictures die with their scene).
#   bench/autoplay_levels.sh [LEVELS (default 200)] [BUILD_DIR (default build)]
set -euo pipefail
cd "$(dirname "$0")/.."
LEVELS=${1:-200}
GAME=${2:-build}/quilvane
[[ -x $GAME ]] || { echo "missing $GAME: build first" >&2; exit 1; }
DATA=$(mktemp -d ${DATA_PARENT:+-p "$DATA_PARENT"})
trap 'rm -rf "$DATA"' EXIT
# Autoplay does not answer the rate prompt (offered after level 19); switch it off remotely.
echo '{"willRemove": true}' >"$DATA/remote-config.json"
level() { sed -n 's/.*"Level": *\([0-9]*\).*/\1/p' "$DATA/settings.json" 2>/dev/null || true; }
rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }

# A level takes about six seconds of game time; give plenty and stop once enough are done.
START=$(date +%s%N)
"$GAME" --headless --autoplay --run-for $((LEVELS * 30)) --data-dir "$DATA" >/dev/null 2>&1 &
PID=$!
EARLY_RSS="" EARLY_LEVEL="" LATE_RSS=0 DONE=0
while kill -0 "$PID" 2>/dev/null; do
  now=$(level); now=${now:-1}
  if [[ -z $EARLY_RSS && $now -ge 10 ]]; then EARLY_RSS=$(rss_kb "$PID"); EARLY_LEVEL=$now; fi
  if ((now > LEVELS)); then LATE_RSS=$(rss_kb "$PID"); DONE=$((now - 1)); break; fi
  sleep 0.05
done
END=$(date +%s%N)
kill "$PID" 2>/dev/null || true
wait "$PID" 2>/dev/null || true
awk -v n="$DONE" -v ns=$((END - START)) -v early="$EARLY_RSS" -v el="$EARLY_LEVEL" -v late="$LATE_RSS" 'BEGIN {
  printf "levels played            %d in %.2f s wall: %.1f levels/s\n", n, ns / 1e9, n / (ns / 1e9)
  printf "resident memory, level %d %.1f MB\n", el, early / 1024
  printf "resident memory, level %d %.1f MB (%+.1f MB)\n", n + 1, late / 1024, (late - early) / 1024
}'
