#!/usr/bin/env bash
# Prints the game's start-up, idle, memory and repaint figures, and beside them
# the same figures of KHangMan (a peer hangman game) when it is installed. Both
# run in one X server (Xvfb, 1920 x 1080, no window manager), in alternated runs
# for the launch times.  With --scale N both run at that density on a screen N
# times as large (3840 x 2160 at 2).
#
# Usage: bench/figures.sh [options] [DIST_DIR]
#   DIST_DIR          the game's folder (default: build/dist after a release build)
#   --runs N          alternated launches of each program (default 8)
#   --idle SECONDS    length of each idle window (default 30)
#   --no-peer         leave KHangMan out even when installed
#   --install-peer    install KHangMan first (Debian package, asks for sudo)
#   --threads         also print each thread's wake-ups in the idle windows
#   --quiet-check     print the machine's load (load average, and the share of
#                     its cores busy with other work) at the start and the end
#   --scale N         the game at density N (TRVL_SCALE), the peer at the same
#                     (QT_SCALE_FACTOR), on an Xvfb screen of 1920N x 1080N: the
#                     launch, the game at rest and the peer at rest, each
#                     pointer position scaled; random music is left out (it
#                     draws nothing); the targets are those of a dense screen
#
# Figures:
#   launch -> first pixels   exec to the first drawing into the main window,
#                     seen by the X server (the game's main window shows once
#                     before its loading window, without its pictures)
#   launch -> painted exec to the last drawing that changed the window's
#                     pixels (read back from the X server after each drawing)
#                     before they stayed two seconds unchanged showing the
#                     fully painted window (the game's menu without the intro,
#                     the peer's start page) as a reference run left it after
#                     five seconds unchanged: a first, softer picture replaced
#                     by a sharper one later counts at the sharper one; the
#                     same definition on both sides, and the launch ratio is
#                     painted / painted
#   idle CPU          CPU time of all threads over the idle window, % of one core
#                     (the first window shows the intro playing; "before a
#                     sound" is after it, before any interface sound)
#   wake-ups/s        context switches of all threads (each sleep ends in one)
#   RSS / PSS         resident and proportional set size at the idle menu, and
#                     what maximising adds, in full-size frames: both read
#                     after a first sound, once the window has its new size
#   peer idle         begins once the peer has settled: no second of its last
#                     three used more than 1 % of a core (at most 60 s)
#   random music      CPU and wake-ups of all threads while random music plays,
#                     on the driver SDL picks, the silent one and the disk one
#   hover             CPU per change of the hovered menu button (pointer between
#                     a button and the background), main thread and all threads
#   keyboard slide    CPU of one slide of a level's on-screen keyboard, open and close
# Medians are of the alternated runs. CPU figures subtract nothing: an idle
# program costs nothing, so the work is what is counted.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
self="$root/bench/$(basename "$0")"

if [ "${1:-}" = "--inside" ]; then
  shift
  inside=1
else
  inside=0
fi

runs=8 idle=30 peer=auto install_peer=0 threads=0 quiet_check=0 scale=1 dist="" probe=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --no-peer) peer=no; shift ;;
    --install-peer) install_peer=1; shift ;;
    --threads) threads=1; shift ;;
    --quiet-check) quiet_check=1; shift ;;
    --scale) scale=$2; shift 2 ;;
    --probe) probe=$2; shift 2 ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d'; exit 0 ;;
    *) dist=$1; shift ;;
  esac
done

if ! [[ $scale =~ ^[0-9]+(\.[0-9]+)?$ ]] || awk -v s="$scale" 'BEGIN {exit !(s < 1 || s > 3)}'; then
  echo "bench/figures.sh: --scale takes a density from 1 to 3 (1.25, 1.5, 2 ...)" >&2
  exit 2
fi

# ---------------------------------------------------------------------------
# Outside the X server: build, install the peer, start Xvfb.
if [ "$inside" = 0 ]; then
  if [ "$install_peer" = 1 ] && ! command -v khangman > /dev/null; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    # Its game page needs the KNewStuff QML module, which the package does not pull in.
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
      khangman qml-module-org-kde-newstuff > /dev/null
  fi
  "$root/scripts/setup"
  if ! dpkg-query -W -f='${Status}' libxdamage-dev 2>/dev/null | grep -q "install ok installed"; then
    echo "bench/figures.sh needs libxdamage-dev (scripts/setup installs it)" >&2
    exit 1
  fi
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  if [ -z "$dist" ]; then
    cmake --build "$root/build" -j2 --target Trvl2 launch_probe > /dev/null
    dist="$root/build/dist"
  else
    cmake --build "$root/build" -j2 --target launch_probe > /dev/null
  fi
  dist=$(cd "$dist" && pwd)
  [ "$peer" = auto ] && { command -v khangman > /dev/null && peer=yes || peer=no; }
  args=(--runs "$runs" --idle "$idle" --probe "$root/build/bench/launch_probe")
  [ "$peer" = no ] && args+=(--no-peer)
  [ "$threads" = 1 ] && args+=(--threads)
  [ "$quiet_check" = 1 ] && args+=(--quiet-check)
  args+=(--scale "$scale")
  screen=$(awk -v s="$scale" 'BEGIN {printf "%dx%d", 1920 * s + 0.5, 1080 * s + 0.5}')
  exec xvfb-run -a -s "-screen 0 ${screen}x24" "$self" --inside "${args[@]}" "$dist"
fi

# ---------------------------------------------------------------------------
# Inside the X server.
[ "$peer" = auto ] && peer=yes
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
# Both programs at the density asked for; at 1 neither is told.
dense=0
if awk -v s="$scale" 'BEGIN {exit !(s != 1)}'; then
  dense=1
  export TRVL_SCALE=$scale QT_SCALE_FACTOR=$scale
fi
# Device pixels of a length in the game's design pixels: every position below
# is the game's layout at 1, so at a density it is scaled.
px() { awk -v v="$1" -v s="$scale" 'BEGIN {printf "%d", v * s + (v < 0 ? -0.5 : 0.5)}'; }
work=$(mktemp -d)
cleanup() {
  local p
  for p in $(cat "$work/pids" 2> /dev/null); do kill "$p" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# CPU nanoseconds and context switches of every thread of a process.
usage_of() {
  local pid=$1 t ns=0 sw=0 a b
  for t in /proc/"$pid"/task/*; do
    read -r a _ < "$t/schedstat" 2> /dev/null || continue
    b=$(awk '/ctxt_switches/ {s += $2} END {print s + 0}' "$t/status" 2> /dev/null) || continue
    ns=$((ns + a)) sw=$((sw + b))
  done
  echo "$ns $sw"
}
main_ns() { read -r a _ < "/proc/$1/task/$1/schedstat"; echo "$a"; }
now_ns() { date +%s%N; }

# Wake-ups of each thread over a window, by thread name, for --threads.
thread_switches() {
  local pid=$1 t
  for t in /proc/"$pid"/task/*; do
    printf '%s %s %s\n' "${t##*/}" "$(tr ' ' _ < "$t/comm" 2> /dev/null)" \
      "$(awk '/ctxt_switches/ {s += $2} END {print s + 0}' "$t/status" 2> /dev/null)"
  done
}

# Waits until a process has used under 1 % of a core in each of three seconds
# in a row (60 s at most); prints how long it took.
settle() {
  local pid=$1 quiet=0 t=0 before after
  while [ "$quiet" -lt 3 ] && [ "$t" -lt 60 ]; do
    before=$(usage_of "$pid")
    sleep 1
    after=$(usage_of "$pid")
    t=$((t + 1))
    if [ $(( (${after%% *} - ${before%% *}) / 10000000 )) -lt 1 ]; then quiet=$((quiet + 1)); else quiet=0; fi
  done
  echo "$t"
}

# Prints "CPU% wakeups/s" of a process over $idle seconds.
idle_window() {
  local pid=$1 before after t0 t1
  [ "$threads" = 1 ] && thread_switches "$pid" > "$work/threads.before"
  before=$(usage_of "$pid") t0=$(now_ns)
  sleep "$idle"
  after=$(usage_of "$pid") t1=$(now_ns)
  if [ "$threads" = 1 ]; then
    thread_switches "$pid" > "$work/threads.after"
    join -a2 <(sort "$work/threads.before") <(sort "$work/threads.after") |
      awk -v d="$idle" '{ if (NF == 5) n = $5 - $3; else n = $3; if (n > 0) printf "      thread %-8s %-16s %6.1f wake-ups/s\n", $1, (NF == 5 ? $4 : $2), n / d }' >&2
  fi
  awk -v b="$before" -v a="$after" -v t0="$t0" -v t1="$t1" 'BEGIN {
    split(b, x, " "); split(a, y, " "); s = (t1 - t0) / 1e9
    printf "%.3f %.1f\n", 100 * (y[1] - x[1]) / 1e9 / s, (y[2] - x[2]) / s }'
}

# The machine's load: the load average and how much of all its cores was busy
# since the last call (the benchmark's own programs included, which use little).
cpu_sample() { awk '/^cpu / {print $2 + $3 + $4 + $7 + $8, $2 + $3 + $4 + $5 + $6 + $7 + $8}' /proc/stat; }
quiet_check() {
  [ "$quiet_check" = 1 ] || return 0
  local now busy total
  now=$(cpu_sample)
  if [ -n "${cpu_before:-}" ]; then
    busy=$(awk -v a="$cpu_before" -v b="$now" 'BEGIN {split(a, x, " "); split(b, y, " ");
      printf "%.0f", 100 * (y[1] - x[1]) / (y[2] - x[2])}')
    total=" ${busy} % of all $(nproc) cores busy since the last check,"
  fi
  cpu_before=$now
  printf "  machine (%s):%s load average %s\n" "$1" "${total:-}" "$(cut -d' ' -f1-3 /proc/loadavg)"
}

memory_of() { awk '/^Rss:/ {r = $2} /^Pss:/ {p = $2} END {printf "%.1f %.1f\n", r / 1024, p / 1024}' "/proc/$1/smaps_rollup"; }

median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# The window of a process with the given title (any when empty); "X Y W H".
geometry_of() {
  local pid=$1 title=$2 id
  if [ -n "$title" ]; then id=$(xdotool search --all --pid "$pid" --onlyvisible --name "^$title\$" | head -1)
  else id=$(xdotool search --onlyvisible --pid "$pid" | head -1); fi
  [ -z "$id" ] && return 1
  xdotool getwindowgeometry --shell "$id" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ {printf "%s ", $2} END {print ""}'
  echo "$id" > "$work/window"
}

click_at() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.3}"; }

# Waits until the window's width differs from $2 (a maximise or restore has
# taken effect and been painted), then prints its geometry.
geometry_after_resize() {
  local pid=$1 old=$2 g w
  for _ in $(seq 100); do
    g=$(geometry_of "$pid" "Tramvel 2.0") || true
    read -r _ _ w _ <<< "$g"
    [ -n "$w" ] && [ "$w" != "$old" ] && break
    sleep 0.1
  done
  sleep 1
  echo "$g"
}

# Clicks the title bar's maximise glyph of the window at $2 $3 of width $4
# (18 px from its right edge) until the size changes, three times at most: a
# click that lands while the window is still busy is lost. Prints the new geometry.
toggle_maximised() {
  local pid=$1 x=$2 y=$3 w=$4 g nw
  for _ in 1 2 3; do
    click_at $((x + w - $(px 18))) $((y + $(px 12))) 0
    xdotool mousemove 5 5
    g=$(geometry_after_resize "$pid" "$w")
    read -r _ _ nw _ <<< "$g"
    [ "$nw" != "$w" ] && break
  done
  echo "$g"
}

# A fresh copy of the game's folder with a prefix of its own, so runs never
# touch the player's scores and each starts as a second start does.
game_copy=$work/game
cp -r "$dist" "$game_copy"
# Music off, sounds on: the idle figures are those of a quiet menu.
printf '1\r\n0\r\n0\r\n0\r\n1\r\n' > "$game_copy/DATA/Config.cfg"
export XDG_DATA_HOME="$work/game-home"
peer_home=$work/peer-home
mkdir -p "$peer_home"

# The launches show the menu without the intro (effects off): the same state
# every run, as the peer's start page is.
launch_config() { printf '1\r\n0\r\n0\r\n0\r\n%s\r\n' "$1" > "$game_copy/DATA/Config.cfg"; }
launch_game() { (cd "$game_copy" && exec "$probe" --title "Tramvel 2.0" "$@" -- ./Trvl2) 2> "$work/game.log"; }
launch_peer() { HOME=$peer_home XDG_CONFIG_HOME=$peer_home/config exec "$probe" "$@" -- khangman 2> "$work/peer.log"; }

# Runs one launch; prints "paint painted" and leaves the pid in $work/pid.
launch() {
  local line p=$1
  shift
  line=$("launch_$p" "$@") || return 1
  echo "$line" | sed 's/.*pid=\([0-9]*\).*/\1/' > "$work/pid"
  cat "$work/pid" >> "$work/pids"
  echo "$line" | sed 's/.*paint_ms=\([0-9.-]*\) full_ms=\([0-9.-]*\).*/\1 \2/'
}
stop() {
  local pid=$1
  kill "$pid" 2> /dev/null || true
  for _ in $(seq 50); do [ -e "/proc/$pid" ] || break; sleep 0.1; done
}

programs=(game)
[ "$peer" = yes ] && programs+=(peer)

quiet_check "start"
[ "$dense" = 1 ] && echo "== both programs at density $scale on a ${screen_w}x${screen_h} screen"
echo "== launch (median of $runs alternated runs, after one reference run each)"
launch_config 0
# The reference run warms the caches too and leaves the fully painted window.
for p in "${programs[@]}"; do
  launch "$p" --save "$work/reference.$p" --settle 5 --timeout 30 > /dev/null && stop "$(cat "$work/pid")"
done
for r in $(seq "$runs"); do
  for p in "${programs[@]}"; do
    [ -s "$work/reference.$p" ] || continue
    if times=$(launch "$p" --reference "$work/reference.$p" --timeout 30); then echo "$times" >> "$work/launch.$p"; fi
    sleep 1
    stop "$(cat "$work/pid")"
  done
done
launch_config 1
for p in "${programs[@]}"; do
  [ -s "$work/launch.$p" ] || { echo "  $p: no window shown"; continue; }
  printf "  %-5s launch -> first pixels %7s ms   launch -> painted %7s ms   (painted runs: %s)\n" "$p" \
    "$(cut -d' ' -f1 "$work/launch.$p" | median)" "$(cut -d' ' -f2 "$work/launch.$p" | median)" \
    "$(cut -d' ' -f2 "$work/launch.$p" | sort -g | tr '\n' ' ' | sed 's/ $//')"
done
if [ "$peer" = yes ] && [ -s "$work/launch.peer" ] && [ -s "$work/launch.game" ]; then
  awk -v gf="$(cut -d' ' -f1 "$work/launch.game" | median)" -v pf="$(cut -d' ' -f1 "$work/launch.peer" | median)" \
    -v gp="$(cut -d' ' -f2 "$work/launch.game" | median)" -v pp="$(cut -d' ' -f2 "$work/launch.peer" | median)" \
    -v target="$([ "$dense" = 1 ] && echo 0.10 || echo 0.07)" \
    'BEGIN {printf "  game / peer: first pixels %.3f, painted %.3f (target <= %s)\n", gf / pf, gp / pp, target}'
fi
quiet_check "after the launches"

# Hover changes between two points, each given time to be painted; prints the
# main thread's and all threads' CPU per change in ms.
hover_cost() {
  local pid=$1 x1=$2 y1=$3 x2=$4 y2=$5 n=40 m0 m1 a0 a1 i
  xdotool mousemove "$x2" "$y2"; sleep 0.5
  m0=$(main_ns "$pid") a0=$(usage_of "$pid")
  for i in $(seq "$n"); do
    xdotool mousemove "$x1" "$y1"; sleep 0.06
    xdotool mousemove "$x2" "$y2"; sleep 0.06
  done
  sleep 0.3
  m1=$(main_ns "$pid") a1=$(usage_of "$pid")
  awk -v m0="$m0" -v m1="$m1" -v a0="${a0%% *}" -v a1="${a1%% *}" -v n=$((2 * n)) \
    'BEGIN {printf "%.3f %.3f\n", (m1 - m0) / 1e6 / n, (a1 - a0) / 1e6 / n}'
}

# Main thread and all threads' CPU in ms from a click until the window settles.
click_cost() {
  local pid=$1 x=$2 y=$3 m0 m1 a0 a1
  xdotool mousemove "$x" "$y"; sleep 0.5
  m0=$(main_ns "$pid") a0=$(usage_of "$pid")
  xdotool click 1; sleep 1.5
  m1=$(main_ns "$pid") a1=$(usage_of "$pid")
  awk -v m0="$m0" -v m1="$m1" -v a0="${a0%% *}" -v a1="${a1%% *}" \
    'BEGIN {printf "%.2f %.2f\n", (m1 - m0) / 1e6, (a1 - a0) / 1e6}'
}

print_idle() { printf "  %-5s idle %-26s %8s %% of a core  %7s wake-ups/s\n" "$1" "$2" $3; }

echo "== the game at rest (${idle} s windows)"
launch game > /dev/null
pid=$(cat "$work/pid")
sleep 1
read -r X Y W H < <(geometry_of "$pid" "Tramvel 2.0")
xdotool mousemove 5 5
print_idle game "menu, intro playing" "$(idle_window "$pid")"
# Escape ends the intro if it still plays; its sound rests 3 s after.
xdotool mousemove $((X + $(px 100))) $((Y + $(px 100))) click 1 key Escape mousemove 5 5
sleep 4
print_idle game "menu, before a sound" "$(idle_window "$pid")"
read -r rss pss < <(memory_of "$pid")
# Hover over the first menu button plays the hover sound (the sound system
# opens); the pointer then rests on the background.
hover_small=$(hover_cost "$pid" $((X + W - $(px 76))) $((Y + $(px 45))) $((X + $(px 150))) $((Y + $(px 330))))
xdotool mousemove 5 5; sleep 5
print_idle game "menu, after a sound" "$(idle_window "$pid")"
read -r rss2 pss2 < <(memory_of "$pid")
# Maximised in the same state: the sound system has been open and rests.
read -r MX MY MW MH < <(toggle_maximised "$pid" "$X" "$Y" "$W")
print_idle game "maximised, after a sound" "$(idle_window "$pid")"
read -r mrss mpss < <(memory_of "$pid")
hover=$(hover_cost "$pid" $((MX + MW - $(px 76))) $((MY + $(px 45))) $((MX + MW / 3)) $((MY + MH * 2 / 3)))
xdotool mousemove 5 5; sleep 1
read -r X Y W H < <(toggle_maximised "$pid" "$MX" "$MY" "$MW")
printf "  game  memory at the menu: RSS %s MiB, PSS %s MiB (after a sound: RSS %s, PSS %s)\n" "$rss" "$pss" "$rss2" "$pss2"
awk -v n="$rss2" -v m="$mrss" -v w="$MW" -v h="$MH" 'BEGIN {
  f = w * h * 4 / 1048576
  printf "  game  maximised at %dx%d: RSS %.1f MiB, %+.1f MiB = %.2f full-size frames (target <= 1)\n", w, h, m, m - n, (m - n) / f }'
read -r hm ha <<< "$hover_small"
printf "  game  hover change at %sx%s: %s ms main thread, %s ms all threads\n" "$W" "$H" "$hm" "$ha"
read -r hm ha <<< "$hover"
printf "  game  hover change at %sx%s: %s ms main thread, %s ms all threads (target <= 1 ms)\n" "$MW" "$MH" "$hm" "$ha"
# New game, easy level, then the keyboard button slides the keyboard open and shut.
click_at $((X + $(px 488))) $((Y + $(px 45))) 0.6
click_at $((X + $(px 210))) $((Y + $(px 108))) 1
read -r sm sa < <(click_cost "$pid" $((X + $(px 86))) $((Y + $(px 148))))
read -r cm ca < <(click_cost "$pid" $((X + $(px 86))) $((Y + $(px 148))))
printf "  game  keyboard slide: open %s ms main thread (%s all), close %s ms (%s all)\n" "$sm" "$sa" "$cm" "$ca"
stop "$pid"

# Random music at the menu, the intro skipped: the sound system's and the
# Music timer's cost while nothing else happens, on the driver SDL picks and
# on the two a machine without a sound server gets (the silent fallback, the
# disk driver, which writes what it plays).
# A dense screen changes nothing of it: it is left out there.
if [ "$dense" = 0 ]; then
  echo "== the game with random music (${idle} s windows)"
  printf '0\r\n1\r\n0\r\n0\r\n1\r\n' > "$game_copy/DATA/Config.cfg"
  for driver in "" dummy disk; do
    if [ -n "$driver" ]; then export SDL_AUDIODRIVER=$driver SDL_DISKAUDIOFILE=$work/disk.raw; else unset SDL_AUDIODRIVER; fi
    launch game > /dev/null
    pid=$(cat "$work/pid")
    sleep 1
    xdotool key Escape mousemove 5 5
    sleep 4
    read -r cpu wakes < <(idle_window "$pid")
    read -r rss_now _ < <(memory_of "$pid")
    [ -z "$driver" ] && music_rss=$rss_now
    printf "  game  random music, %-14s %6s %% of a core (target <= 1.5), %5s wake-ups/s (target <= 15), RSS %s MiB\n" \
      "${driver:-default driver}:" "$cpu" "$wakes" "$rss_now"
    stop "$pid"
    rm -f "$work"/disk*.raw
  done
  unset SDL_AUDIODRIVER SDL_DISKAUDIOFILE
  printf '1\r\n0\r\n0\r\n0\r\n1\r\n' > "$game_copy/DATA/Config.cfg"
fi

if [ "$peer" = yes ]; then
  echo "== KHangMan at rest (${idle} s windows)"
  if launch peer > /dev/null; then
    pid=$(cat "$work/pid")
    xdotool mousemove 5 $((screen_h - 5))
    # Its render threads work for a while after the start page shows.
    settled=$(settle "$pid")
    echo "  peer  settled ${settled} s after its start (three seconds in a row under 1 % of a core)"
    print_idle peer "start page" "$(idle_window "$pid")"
    read -r peer_rss peer_pss < <(memory_of "$pid")
    if geometry_of "$pid" "" > /dev/null; then
      xdotool windowmove "$(cat "$work/window")" 0 0 windowsize "$(cat "$work/window")" "$screen_w" "$screen_h"
      sleep 3
      print_idle peer "maximised" "$(idle_window "$pid")"
    fi
    printf "  peer  memory at the start page: RSS %s MiB, PSS %s MiB\n" "$peer_rss" "$peer_pss"
    if [ "$dense" = 1 ]; then
      awk -v g="$rss" -v p="$peer_rss" -v s="$scale" 'BEGIN {
        printf "  game / peer RSS at density %s: menu, music off %.3f (target <= 0.25)\n", s, g / p }'
    else
      awk -v g="$rss" -v m="$music_rss" -v p="$peer_rss" 'BEGIN {
        printf "  game / peer RSS: menu, music off %.3f (target <= 0.17); random music %.3f (target <= 0.22)\n", g / p, m / p }'
    fi
    stop "$pid"
  else
    echo "  peer: no window shown"
  fi
fi
quiet_check "end"
