#!/usr/bin/env bash
# Prints the idle game's CPU use and resident memory: the game runs under Xvfb,
# settles, then sits untouched while its CPU time is sampled.
# Usage: bench/idle.sh [DIST_DIR] [SECONDS]   (default: build/dist after a release build, 10 s)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist=${1:-}
seconds=${2:-10}
if [ -z "$dist" ]; then
  "$root/scripts/setup"
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  cmake --build "$root/build" -j"$(nproc)" --target Trvl2 > /dev/null
  dist="$root/build/dist"
fi

probe=$(mktemp)
trap 'rm -f "$probe"' EXIT
cat > "$probe" <<'PROBE'
cd "$1"
./Trvl2 > /dev/null 2>&1 &
pid=$!
sleep 3
ticks=$(getconf CLK_TCK)
start=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep "$2"
end=$(awk '{print $14 + $15}' "/proc/$pid/stat")
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
awk -v s="$start" -v e="$end" -v t="$ticks" -v d="$2" -v r="$rss" 'BEGIN {
  printf "idle CPU: %.2f %% of one core over %d s\n", 100 * (e - s) / t / d, d
  printf "resident memory: %.1f MiB\n", r / 1024
}'
PROBE
xvfb-run -a -s "-screen 0 1024x768x24" bash "$probe" "$dist" "$seconds"
