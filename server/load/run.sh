#!/usr/bin/env bash
# The load test, by hand: a Redis of its own and PROCESSES quilvane-server processes (default 2) on
# loopback ports picked here, PLAYERS simulated players (default 2000) arriving over RAMP seconds
# and placing a piece every PACE_MS, bounded by DEADLINE seconds. Prints the players' report and
# each process's CPU (share of one core over the run) and peak memory; exits 1 when a match was
# lost or a player failed. Usage: server/load/run.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
players=${PLAYERS:-2000}
processes=${PROCESSES:-2}
ramp=${RAMP:-10}
pace=${PACE_MS:-1000}
deadline=${DEADLINE:-90}

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
ulimit -n "$(ulimit -Hn)"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

redis_port=$(free_port)
redis-server --port "$redis_port" --bind 127.0.0.1 --save '' --appendonly no >"$work/redis.log" 2>&1 &
pids+=($!)
redis_pid=$!
for _ in $(seq 100); do redis-cli -p "$redis_port" ping >/dev/null 2>&1 && break; sleep 0.05; done

servers=()
server_pids=()
for i in $(seq "$processes"); do
  port=$(free_port)
  "$build/quilvane-server" --listen "127.0.0.1:$port" --redis "127.0.0.1:$redis_port" --max-per-address 0 \
    --max-players 100000 >"$work/server$i.out" 2>"$work/server$i.err" &
  pids+=($!)
  server_pids+=($!)
  servers+=(--server "127.0.0.1:$port")
  for _ in $(seq 100); do grep -qs "listening on" "$work/server$i.err" && break; sleep 0.05; done
done

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
declare -A before
for pid in "${server_pids[@]}" "$redis_pid"; do before[$pid]=$(ticks "$pid"); done
# The busiest second of each process, sampled in the background.
for pid in "${server_pids[@]}" "$redis_pid"; do
  (last=$(ticks "$pid"); peak=0
   while sleep 1; do now=$(ticks "$pid") || break; ((now - last > peak)) && peak=$((now - last)); last=$now; echo "$peak" >"$work/peak.$pid"; done) &
  pids+=($!)
done
started=$(date +%s.%N)
status=0
time "$build/quilvane-load" "${servers[@]}" --players "$players" --ramp "$ramp" --pace-ms "$pace" --deadline "$deadline" \
  || status=$?
ended=$(date +%s.%N)
hz=$(getconf CLK_TCK)
report() {
  local name=$1 pid=$2
  local used=$(( $(ticks "$pid") - ${before[$pid]} ))
  local peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  local busiest=$(cat "$work/peak.$pid" 2>/dev/null || echo 0)
  awk -v n="$name" -v u="$used" -v hz="$hz" -v s="$started" -v e="$ended" -v p="$peak" -v b="$busiest" \
    'BEGIN { printf "%s: CPU %.1f%% of one core over %.1f s (busiest second %.0f%%), peak memory %.1f MB\n", n, 100 * u / hz / (e - s), e - s, 100 * b / hz, p / 1024 }'
}
for i in "${!server_pids[@]}"; do
  report "server $((i + 1))" "${server_pids[$i]}"
  metrics=$(curl -s "http://${servers[$((2 * i + 1))]}/metrics" || true)
  grep -E '^quilvane_refused_total.* [1-9]' <<<"$metrics" | sed 's/^/  /' || true
  echo "  searches matched here, by seconds waited (cumulative):" \
    "$(grep -E '^quilvane_match_find_seconds_bucket' <<<"$metrics" | sed -E 's/.*le="([^"]*)"\} ([0-9]+)/\1:\2/' | tr '\n' ' ')"
done
report "redis" "$redis_pid"
finished=0
for i in $(seq "$processes"); do finished=$((finished + $(wc -l <"$work/server$i.out"))); done
echo "match lines written: $finished"
exit "$status"
