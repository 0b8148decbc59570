#!/usr/bin/env bash
# A long run of the registry and configuration fuzz target (CI runs it for 30 s).
# Usage: bench/fuzz.sh [SECONDS]   (default 600). New inputs are kept in build/fuzz/long.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
"$root/scripts/setup"
cmake -S "$root/tests/fuzz" -B "$root/build/fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug > /dev/null
cmake --build "$root/build/fuzz" -j"$(nproc)" > /dev/null
mkdir -p "$root/build/fuzz/long"
"$root/build/fuzz/registry_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  "$root/build/fuzz/long" "$root/tests/fuzz/corpus"
