# Shared steps of the Windows window tests: the cross-built programs under
# Wine in a fresh X server (Xvfb, 1024 x 768, no window manager), driven with
# xdotool as a player would. Sourced by the wine_*.sh scripts; not a test itself.
#
# The programs run in a Wine prefix of these tests' own (WINE_WINDOW_PREFIX),
# apart from the prefix the test programs use: each test ends its prefix's
# Wine processes, which must not cut another test's short.

WIN_X=230
WIN_Y=162
MAIN_CROP="564x443+$WIN_X+$WIN_Y"
TESTS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
REFERENCES=$TESTS_DIR/game/reference
WINE_RUN=$TESTS_DIR/../cmake/wine-run
: "${WINE_WINDOW_PREFIX:?the Windows window tests need WINE_WINDOW_PREFIX}"
export TRVL_WINEPREFIX=$WINE_WINDOW_PREFIX
source "$TESTS_DIR/window/lib.bash"
source "$TESTS_DIR/windows/null_sound.bash"

# Runs the steps read from standard input in a fresh X server, with WORK (a
# private folder, removed at the end; its screenshots are kept under
# $TRVL_BUILD/window-screens) and DIST (the dist folder $1). Output goes to
# $WORK/drive.log; the status is the steps'.
drive_wine() {
  local dist=$1
  WORK=$(mktemp -d) || return
  KEEP=${TRVL_BUILD:-$WORK}/window-screens
  trap 'mkdir -p "$KEEP"; cp "$WORK"/*.png "$KEEP"/ 2>/dev/null || true; rm -rf "$WORK"' EXIT
  {
    printf '#!/usr/bin/env bash\nset -euo pipefail\n'
    printf 'source %q\nWORK=%q\nDIST=%q\n' "${BASH_SOURCE[0]}" "$WORK" "$dist"
    # Whatever the steps leave running in the prefix ends with the X server.
    printf 'trap %q EXIT\n' 'end_wine'
    cat
  } > "$WORK/drive.sh"
  chmod +x "$WORK/drive.sh"
  # SCREEN: another screen size, for tests that fill it.
  xvfb_run -s "-screen 0 ${SCREEN:-1024x768}x24" "$WORK/drive.sh" > "$WORK/drive.log" 2>&1
}

end_wine() {
  WINEPREFIX=$TRVL_WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true
  WINEPREFIX=$TRVL_WINEPREFIX /usr/lib/wine/wineserver -w 2>/dev/null || true
}

# Drops the game's score tables from the prefix's user.reg (Wine not running),
# so a name found there afterwards was entered by this run.
forget_scores() {
  local reg=$TRVL_WINEPREFIX/user.reg
  [ -f "$reg" ] || return 0
  awk '/^\[/ { skip = ($0 ~ /^\[Software\\\\ZEFT\\\\/) } !skip' "$reg" > "$reg.new" && mv "$reg.new" "$reg"
}

# Starts a program of an installation folder ($1: folder, $2: program, $3: log)
# under Wine in that folder (or in $4, a folder inside it); sets PROGRAM_PID.
start_wine() {
  local folder=$1 program=$2 log=$3 cwd=${4:-$1}
  (cd "$cwd" && exec "$WINE_RUN" "$folder/$program") > "$log" 2>&1 &
  PROGRAM_PID=$!
}

# Waits (up to about a minute: a fresh prefix is made on the first start) for
# a visible window whose title is $1 and, when given, whose size is $2 (WxH);
# prints its id and sets WX, WY, WW, WH.
wait_window() {
  local name=$1 size=${2:-} id
  for _ in $(seq 600); do
    for id in $(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
      if [ -z "$size" ] || [ "${WIDTH}x${HEIGHT}" = "$size" ]; then
        WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# Waits until the log $1 holds a line matching $2.
wait_log() {
  for _ in $(seq 600); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# Waits for the process $1 to end (up to about 20 s); sets EXIT_STATUS to its
# status, or to "running".
wait_exit() {
  EXIT_STATUS=running
  for _ in $(seq 200); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && return 1
  EXIT_STATUS=0
  wait "$1" || EXIT_STATUS=$?
}

# Waits for a window titled $1 other than the program's main window, of the
# size $2 (default the game's, 564x443): a message box, a dialog. Sets WX, WY,
# WW, WH.
wait_other_window() {
  local id main=${2:-564x443}
  for _ in $(seq 600); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
      if [ "${WIDTH}x${HEIGHT}" != "$main" ]; then
        WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# Waits until no window titled $1 but the main window (of the size $2, as
# above) is shown.
wait_other_gone() {
  local main=${2:-564x443}
  for _ in $(seq 200); do
    local others=0 id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
      [ "${WIDTH}x${HEIGHT}" != "$main" ] && others=1
    done
    [ "$others" = 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits (up to about 15 s) until the crop $3 of the screen (default the main
# window) looks as the reference $2, with at most $4 pixels differing (see
# matches_reference); the last screenshot is $1. For a state the clicks lead
# to on a busy machine.
wait_reference() {
  local shot=$1 reference=$2 crop=${3:-$MAIN_CROP} allowed=${4:-400}
  for _ in $(seq 15); do
    steady_shot "$shot" "$crop"
    matches_reference "$shot" "$reference" "$allowed" > /dev/null && break
  done
  matches_reference "$shot" "$reference" "$allowed"
}

# Compares a screenshot of the main window with a reference of the Linux
# headless render (tests/game/reference: halved, eight levels a channel). The
# screenshot is halved and brought to the same levels; a pixel counts as
# different when a channel is more than one level away (Windows' own JPEG
# decoder and GDI's text may move a colour across a level's edge). Prints the
# count and fails when more than $3 (default 400) differ.
matches_reference() {
  local shot=$1 reference=$2 allowed=${3:-400} dir differ
  dir=$(mktemp -d)
  convert "$shot" -scale 50% -posterize 8 "$dir/half.png"
  differ=$(compare -metric AE -fuzz 15% "$dir/half.png" "$reference" "$dir/diff.png" 2>&1 || true)
  cp "$dir/diff.png" "${shot%.png}-diff.png" 2>/dev/null || true
  rm -rf "$dir"
  echo "$(basename "$reference"): $differ pixels differ"
  [[ "$differ" =~ ^[0-9]+$ ]] && [ "$differ" -le "$allowed" ]
}

# What the system's API tells of links and windows, through the build's
# tests/windows/probe.cpp in the same prefix; $1 names a Linux file as
# windows_path gives it.
probe() { "$WINE_RUN" "$TRVL_BUILD/tests/trvl_probe.exe" "$@" 2>/dev/null | tr -d '\r'; }
windows_path() { local p=${1//\//\\}; echo "Z:$p"; }

# The pixels (RRGGBBAA, a line each) of the $2 x $2 picture among the icons
# Wine gave the X window $1 (_NET_WM_ICON: what WM_GETICON answers there).
x_icon_pixels() {
  xprop -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr ',' '\n' | tr -d ' ' |
    awk -v want="$2" '
      { v[NR] = $1 }
      END {
        for (i = 1; i + 1 <= NR; i += 2 + v[i] * v[i + 1]) {
          if (v[i] != want || v[i + 1] != want) continue
          for (k = 0; k < want * want; k++) {
            p = v[i + 2 + k]
            printf "%02X%02X%02X%02X\n", int(p / 65536) % 256, int(p / 256) % 256, p % 256, int(p / 16777216)
          }
          exit
        }
      }'
}

# Whether the X window $1 shows, at the caption's and Alt+Tab's sizes (16 and
# 32), exactly the icon the skin tool drew as $2-16.png and $2-32.png.
shows_icon() {
  local size
  for size in 16 32; do
    [ -n "$(x_icon_pixels "$1" "$size")" ] || return 1
    cmp -s <(x_icon_pixels "$1" "$size") \
      <(convert "$2-$size.png" -depth 8 txt:- | sed -n 's/.*#\([0-9A-F]\{8\}\).*/\1/p') || return 1
  done
}
