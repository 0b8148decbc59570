#!/usr/bin/env bash
# Long runs of the fuzz targets (CI runs each for a few seconds).
# Usage: bench/fuzz.sh [SECONDS] [TARGET...]   (default 600 s; every target:
#   registry midi avi msvideo1 picture lists). The targets named run at the
#   same time, one process each, at most TRVL_FUZZ_JOBS at once (default: the
#   cores). New inputs are kept in build/fuzz/long/<target>, each run's output
#   in build/fuzz/long/<target>.log, a crash's input in build/fuzz/long/crash-*.
#   Prints each target's executions and whether it ended without a crash.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(registry midi avi msvideo1 picture lists)
jobs=${TRVL_FUZZ_JOBS:-$(nproc)}
"$root/scripts/setup"
# The seed inputs come from the skin generator of the release build.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$root/build" -j"$(nproc)" --target trvl_skin > /dev/null
fuzz="$root/build/fuzz"
cmake -S "$root/tests/fuzz" -B "$fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DTRVL_SKIN="$root/build/skin/trvl_skin" > /dev/null
cmake --build "$fuzz" -j"$(nproc)" > /dev/null
long="$fuzz/long"
mkdir -p "$long"

run() {
  local target=$1 seeds rc=0
  if [[ $target == registry ]]; then seeds="$root/tests/fuzz/corpus"; else seeds="$fuzz/seeds/$target"; fi
  mkdir -p "$long/$target"
  "$fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$long/" "$long/$target" "$seeds" > "$long/$target.log" 2>&1 || rc=$?
  echo "$rc" > "$long/$target.status"
}

running=0
for target in "${targets[@]}"; do
  [[ -x $fuzz/${target}_fuzz ]] || { echo "fuzz.sh: no target $target" >&2; exit 2; }
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
  rm -f "$long/$target.status"
  run "$target" &
  running=$((running + 1))
done
wait
failed=0
for target in "${targets[@]}"; do
  if [[ $(cat "$long/$target.status" 2>/dev/null) == 0 ]]; then
    result="no crash"
  else
    result="FAILED (see $long/$target.log)"
    failed=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$long/$target.log" | tail -1)
  printf '%-10s %10s runs in %s s: %s\n' "$target" "${runs:-?}" "$seconds" "$result"
done
exit "$failed"
