# What the window benchmarks share, sourced by each: a display of their own under Xvfb, the
# programs started and stopped, and whole-process CPU and memory read from /proc.
# Expects GAME, BARE and PROBE set; XVFB_SCREEN sets the display's size (default 1280x1024x24).
WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  [[ -n ${KEEP_LOGS:-} ]] && cp "$WORK"/*.log /tmp/ 2>/dev/null; rm -rf "$WORK"
}
trap cleanup EXIT

# A display of our own, so that other windows do not disturb the figures: the first free one from
# FIRST_DISPLAY (default 90) up to LAST_DISPLAY, for machines whose displays are handed out in ranges.
DISPLAY_NUMBER=${FIRST_DISPLAY:-90}
LAST_DISPLAY=${LAST_DISPLAY:-$((DISPLAY_NUMBER + 99))}
while [[ -e /tmp/.X11-unix/X$DISPLAY_NUMBER || -e /tmp/.X$DISPLAY_NUMBER-lock ]]; do
  ((DISPLAY_NUMBER++))
  ((DISPLAY_NUMBER <= LAST_DISPLAY)) || { echo "no free display up to :$LAST_DISPLAY" >&2; exit 1; }
done
Xvfb ":$DISPLAY_NUMBER" -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp >/dev/null 2>&1 &
PIDS+=($!)
export DISPLAY=":$DISPLAY_NUMBER"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
export MESA_SHADER_CACHE_DIR=$WORK/mesa-cache  # the same warm cache for every start

TICKS=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# CPU of process $1 over $2 seconds, in ms per second.
cpu_ms_per_s() {
  local before after
  before=$(cpu_ticks "$1"); sleep "$2"; after=$(cpu_ticks "$1")
  echo $(( (after - before) * 1000 / TICKS / $2 ))
}
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
window_of() {
  local id=""
  for _ in $(seq 100); do id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1) && [[ -n $id ]] && break; sleep 0.1; done
  echo "$id"
}
# Window-relative clicks and drags in the 450 x 800 window's pixels.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
start() {  # start NAME COMMAND...: runs it, echoes its pid
  local name=$1; shift
  "$@" >"$WORK/$name.log" 2>&1 &
  echo $!
}
# The programs start inside $(...), so they are no children of this shell to wait for: poll until
# the process is gone, or the next start finds the data folder still held.
stop() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 100); do [[ -e /proc/$1 ]] || break; sleep 0.05; done
}

