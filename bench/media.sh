#!/usr/bin/env bash
# Prints what music and the intro cost the game: CPU use and resident memory
# over a span in three states (music off, random music, the intro), and how
# long after launch the first intro picture shows and the menu is usable.
# Sound goes to SDL's disk driver, so the synthesizer really runs.
# Usage: bench/media.sh [DIST_DIR] [SECONDS]   (default: build/dist after a release build, 30 s)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist=${1:-}
seconds=${2:-30}
if [ -z "$dist" ]; then
  "$root/scripts/setup"
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  cmake --build "$root/build" -j2 --target Trvl2 > /dev/null
  dist="$root/build/dist"
fi

probe=$(mktemp)
work=$(mktemp -d)
trap 'rm -rf "$probe" "$work"' EXIT
cat > "$probe" <<'PROBE'
set -euo pipefail
dist=$1 seconds=$2 work=$3
now_ms() { date +%s%3N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Starts a private copy of the game with the given configuration; sets pid and started.
launch() {
  rm -rf "$work/install"; cp -r "$dist" "$work/install"
  printf "$1" > "$work/install/DATA/Config.cfg"
  started=$(now_ms)
  (cd "$work/install" && XDG_DATA_HOME="$work/install/home" SDL_AUDIODRIVER=disk \
     SDL_DISKAUDIOFILE="$work/audio.raw" exec ./Trvl2 > /dev/null 2>&1) &
  pid=$!
  until xdotool search --onlyvisible --name "^Tramvel 2.0$" > /dev/null 2>&1; do sleep 0.02; done
  shown=$(now_ms)
}
measure() {  # label, span in seconds
  local ticks=$(getconf CLK_TCK) start end rss
  start=$(cpu_ticks "$pid"); sleep "$2"; end=$(cpu_ticks "$pid")
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  awk -v s="$start" -v e="$end" -v t="$ticks" -v d="$2" -v r="$rss" -v l="$1" 'BEGIN {
    printf "%-22s CPU %5.2f %% of one core over %d s, resident memory %.1f MiB\n", l, 100 * (e - s) / t / d, d, r / 1024 }'
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; }

# The intro: from launch to its first picture, its cost while it runs, and
# when the menu beneath it is usable (the picture stops changing on the menu).
launch '0\r\n1\r\n0\r\n0\r\n1\r\n'
echo "launch -> first intro picture (main window shown): $((shown - started)) ms"
measure "during the intro" 5
end_seen=""
for _ in $(seq 100); do
  import -window root "$work/a.png"; sleep 0.15; import -window root "$work/b.png"
  differ=$(compare -metric AE -fuzz 2% "$work/a.png" "$work/b.png" null: 2>&1 || true)
  if [ "$differ" -lt 50 ] 2>/dev/null; then end_seen=$(now_ms); break; fi
done
echo "launch -> menu usable when the intro runs out: $((end_seen - started)) ms"
stop
launch '0\r\n1\r\n0\r\n0\r\n1\r\n'
xdotool key Escape
echo "launch -> menu usable with Escape at the first picture: $(( $(now_ms) - started)) ms"
sleep 2
measure "random music" "$seconds"
stop
launch '1\r\n0\r\n0\r\n0\r\n1\r\n'
xdotool key Escape
sleep 2
measure "music off" "$seconds"
stop
PROBE
xvfb-run -a -s "-screen 0 1024x768x24" bash "$probe" "$dist" "$seconds" "$work"
