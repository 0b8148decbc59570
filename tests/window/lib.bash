# Shared steps of the window tests: the real game under Xvfb on a 1024 x 768
# screen, where its 564 x 443 main window starts centred at 230, 162.
# Sourced by the test scripts and by the drive scripts they run inside xvfb-run.
# Not a test itself: CTest runs only the folder's *.sh files.

WIN_X=230
WIN_Y=162
WINDOW_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")

# Plays the steps read from standard input against the game of the dist folder
# $1, in a fresh X server. The steps run with this library, after start_game,
# and may use GAME_PID and WORK: a private folder, removed when the test ends,
# whose screenshots are kept under $TRVL_BUILD/window-screens. Their output
# goes to $WORK/drive.log; the status is theirs.
# Runs a command (its arguments after the optional -s "server arguments") in
# an X server of its own. The server picks a free display number itself and
# writes it out once it takes clients (-displayfd), so tests started together
# never share a server, and the command starts only when the server is there.
xvfb_run() {
  local server_args="" dir pid display status=0
  if [ "${1:-}" = "-s" ]; then
    server_args=$2
    shift 2
  fi
  dir=$(mktemp -d)
  # shellcheck disable=SC2086
  Xvfb -displayfd 3 -nolisten tcp $server_args 3> "$dir/display" 2> "$dir/server.log" &
  pid=$!
  # However long a busy machine takes to start it, or until it gives up.
  while [ ! -s "$dir/display" ] && kill -0 "$pid" 2> /dev/null; do sleep 0.1; done
  display=$(head -n 1 "$dir/display" 2> /dev/null || true)
  if [ -z "$display" ]; then
    echo "the X server did not start:" >&2
    cat "$dir/server.log" >&2
    rm -rf "$dir"
    return 1
  fi
  DISPLAY=":$display" XAUTHORITY=/dev/null "$@" || status=$?
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  rm -rf "$dir"
  return "$status"
}

drive_game() {
  drive_steps "$1" 'start_game "$DIST" "$WORK/game.log"'
}

# Like drive_game, with the first step $2 in place of start_game; the steps
# may use DIST, the dist folder $1.
drive_steps() {
  local dist=$1 first=$2
  WORK=$(mktemp -d) || return
  KEEP=${TRVL_BUILD:-$WORK}/window-screens
  trap 'mkdir -p "$KEEP"; cp "$WORK"/*.png "$KEEP"/ 2>/dev/null || true; rm -rf "$WORK"' EXIT
  {
    printf '#!/usr/bin/env bash\nset -euo pipefail\n'
    printf 'source %q\nWORK=%q\nDIST=%q\n%s\n' "$WINDOW_LIB" "$WORK" "$dist" "$first"
    cat
  } > "$WORK/drive.sh"
  chmod +x "$WORK/drive.sh"
  # SCREEN: another screen size, for tests that fill it; XVFB_ARGS: more of the server's options.
  xvfb_run -s "-screen 0 ${SCREEN:-1024x768}x24 ${XVFB_ARGS:-}" "$WORK/drive.sh" > "$WORK/drive.log" 2>&1
}

# Ends a test script with the drive's output and the verdict: the drive's
# status $1, the game's log shown when it failed.
report_drive() {
  cat "$WORK/drive.log"
  finish_test "$1" 0
}

# Starts the game from a private copy of the dist folder, with its own registry,
# so a test never changes the build's files or the user's scores; waits until
# its main window shows.
start_game() {
  local dist=$1 log=$2 install
  install=$(dirname "$log")/install
  rm -rf "$install"
  cp -r "$dist" "$install"
  # A configuration to start from (printf's format), for tests that need one.
  if [ -n "${START_CONFIG:-}" ]; then
    # shellcheck disable=SC2059
    printf "$START_CONFIG" > "$install/DATA/Config.cfg"
  fi
  # A registry to start from, for tests that need scores of their own.
  if [ -n "${START_REGISTRY:-}" ]; then
    mkdir -p "$install/home/tramvel"
    cp "$START_REGISTRY" "$install/home/tramvel/user.reg"
  fi
  launch_game "$install" "$log"
}

# Starts the game of an installation folder made by start_game, as it is.
launch_game() {
  local install=$1 log=$2
  # GAME_AUDIO=1: the game's sound goes through SDL's disk driver to
  # $WORK/audio.raw (music) and $WORK/audio-effects.raw (sounds, intro).
  if [ -n "${GAME_AUDIO:-}" ]; then
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$(dirname "$log")/audio.raw"
  fi
  (cd "$install" && XDG_DATA_HOME="$install/home" ASAN_OPTIONS=detect_leaks=0 exec ./Trvl2) > "$log" 2>&1 &
  GAME_PID=$!
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^Tramvel 2.0$" > /dev/null 2>&1 && break
    sleep 0.2
  done
  sleep 0.5
  # The intro plays over the menu after loading; a player skips it with Escape.
  # KEEP_INTRO=1 leaves it running for the tests that watch it.
  if [ -z "${KEEP_INTRO:-}" ]; then
    xdotool key Escape
    sleep 0.3
  fi
}

# Plays steps on the window that has the keyboard, as the headless twins of
# the window tests play them: key:Name (xdotool's key names), type:text, or
# click:x,y in the coordinates of the window whose screen origin is WX, WY.
play_steps() {
  local step cx cy
  for step in "$@"; do
    case $step in
      type:*) xdotool type --delay 60 "${step#type:}" ;;
      key:*) xdotool key "${step#key:}" ;;
      click:*)
        IFS=, read -r cx cy <<< "${step#click:}"
        xdotool mousemove $((${WX:-0} + cx)) $((${WY:-0} + cy)) click 1
        ;;
    esac
    sleep 0.15
  done
}

# Moves over a point of the main window (window coordinates), then clicks it,
# as a player does: the hover shows the button's hovered look first.
click_window() { click_screen "$((WIN_X + $1))" "$((WIN_Y + $2))" "${3:-0.3}"; }

# Clicks a point of the screen (for windows other than the main one).
click_screen() {
  xdotool mousemove "$(($1 - 2))" "$2"
  sleep 0.1
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep "${3:-0.3}"
}

# The buttons the tests click, each named once: "window X Y" is a point of the
# main window at its normal size, "in TITLE X Y" one of the small window whose
# title the variable TITLE holds, where that window stands when clicked (it
# opens centred on the screen, but a window system may still be placing it),
# "found X Y" one of the window a test found last, whose screen origin is WX, WY
# (the setup programs' windows).
declare -A BUTTON=(
  [menu.new-game]="window 488 45"
  [menu.scores]="window 508 83"
  [menu.options]="window 516 126"
  [menu.authors]="window 504 171"
  [menu.exit]="window 501 229"
  [levels.easy]="window 210 108"
  [levels.back]="window 208 412"
  [level.keyboard]="window 86 148"
  [level.back]="window 282 417"
  [question.background]="window 40 300"
  [question.no]="window 226 230"
  [options.no-music]="window 175 90"
  [options.random]="window 160 146"
  [options.single-track]="window 210 194"
  [options.next-track]="window 331 250"
  [options.effects-off]="window 405 146"
  [options.ok]="window 75 414"
  [options.cancel]="window 460 408"
  [scores.right-arrow]="window 280 78"
  [scores.reset]="window 375 343"
  [scores.back]="window 218 342"
  [exit.yes]="in EXIT_QUESTION 96 85"
  [exit.no]="in EXIT_QUESTION 251 85"
  [reset.yes]="in RESET_DIALOG 98 93"
  [reset.ok]="in RESET_DIALOG 167 94"
  [reset.no]="in RESET_DIALOG 235 92"
  [setup.next]="found 424 412"
  [setup.finish]="found 544 410"
  [setup.browse]="found 468 163"
  [browser.cancel]="found 284 340"
  [setup-question.no]="found 196 110"
)

# Clicks the named button as a player does; $2 is the wait after the click.
click_on() {
  local where x y z win X Y WIDTH HEIGHT SCREEN
  read -r where x y z <<< "${BUTTON[$1]:?no button named $1}"
  case $where in
    window) click_window "$x" "$y" "${2:-0.3}" ;;
    screen) click_screen "$x" "$y" "${2:-0.3}" ;;
    found) click_screen "$((WX + x))" "$((WY + y))" "${2:-0.3}" ;;
    in)
      win=$(xdotool search --onlyvisible --name "^${!x}" 2> /dev/null | head -1)
      [ -n "$win" ] || { echo "FAIL: no window \"${!x}\" to click $1 in"; return 1; }
      eval "$(xdotool getwindowgeometry --shell "$win")"
      click_screen "$((X + y))" "$((Y + z))" "${2:-0.3}"
      ;;
  esac
}

screenshot() { import -window root "$1"; }

# Takes screenshots of the crop $2 into $1 until two in a row agree (a busy
# machine may still be drawing).
steady_shot() {
  local shot=$1 crop=$2 previous
  previous=$(mktemp --suffix .png)
  import -window root -crop "$crop" +repage "$previous"
  for _ in $(seq 30); do
    sleep 0.3
    import -window root -crop "$crop" +repage "$shot"
    [ "$(compare -metric AE "$previous" "$shot" null: 2>&1 || true)" = "0" ] && break
    cp "$shot" "$previous"
  done
  rm -f "$previous"
}

# Waits (up to about 30 s) until the command "$@" succeeds: the state a click
# leads to, however late a busy machine shows it.
wait_for() {
  local _
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Whether a window whose title begins with $1 is shown. A prefix keeps the
# pattern plain ASCII whatever Polish letters the title holds further on.
window_shown() { xdotool search --onlyvisible --name "^$1" > /dev/null 2>&1; }
# The window titled $1 is shown centred on the screen, where the small windows
# open: a window manager or Wine may map it elsewhere first and move it after.
window_centred() {
  local win X Y WIDTH HEIGHT sw sh
  win=$(xdotool search --onlyvisible --name "^$1" 2> /dev/null | head -1)
  [ -n "$win" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$win" 2> /dev/null)" || return 1
  read -r sw sh < <(xdotool getdisplaygeometry)
  [ $((X - (sw - WIDTH) / 2)) -ge -2 ] && [ $((X - (sw - WIDTH) / 2)) -le 2 ] &&
    [ $((Y - (sh - HEIGHT) / 2)) -ge -30 ] && [ $((Y - (sh - HEIGHT) / 2)) -le 30 ]
}
window_hidden() { ! window_shown "$1"; }
process_ended() { ! kill -0 "$1" 2> /dev/null; }

# The titles of the small windows the tests answer.
EXIT_QUESTION="Chcesz Wyj"
RESET_DIALOG="Skasuj wyniki"

# Clicks the named button that opens the window titled $2 and waits until it
# shows, centred where it opens: a click aimed at the new window's buttons
# before that would land on the window below.
click_opening() {
  click_on "$1" 0.1
  wait_for window_shown "$2" || { echo "FAIL: no window \"$2\" after $1"; return 1; }
  wait_for window_centred "$2" || { echo "FAIL: the window \"$2\" is not where it opens"; return 1; }
}

# Clicks the named button that closes the window titled $2 and waits until it
# is gone.
click_closing() {
  click_on "$1" 0.1
  wait_for window_hidden "$2" || { echo "FAIL: the window \"$2\" stayed after $1"; return 1; }
}

# The headless renders of every screen (build/screens), made by the game's
# own render test from the same dist folder, so a screenshot of a state can
# be compared with the picture the same canvas code paints for it. $1 picks
# the size: NormalSize (the default), or Filled1920 or Filled1280 for the
# window filling the work area of a 1920 x 1080 or a 1280 x 720 screen (in
# $RENDERS/filled-1920x1080, filled-1280x720). Beside each render NAME.bmp,
# NAME.controls lists the form's visible controls and where they lie.
RENDERS=${TRVL_BUILD:-}/screens
make_renders() {
  (cd "$TRVL_BUILD/tests" && ASAN_OPTIONS=detect_leaks=0 "$TRVL_BUILD/tests/game_tests" \
    --gtest_filter="Sizes/ScreenRenders.EveryScreenIsAFinishedPicture/${1:-NormalSize}" > /dev/null)
}

# Compares a window's area of a screenshot (WxH+X+Y on the screen) with a
# headless render; prints the number of pixels that differ by more than a
# little (JPEG-free pictures, so only the desktop's shaped-window corners and
# font hinting may differ) and fails when more than $4 (default 200) do.
matches_render() {
  local shot=$1 crop=$2 render=$3 allowed=${4:-200} dir differ
  dir=$(mktemp -d)
  convert "$shot" -crop "$crop" +repage "$dir/shot.png"
  convert "$render" "$dir/render.png"
  differ=$(compare -metric AE -fuzz 3% "$dir/shot.png" "$dir/render.png" "$dir/diff.png" 2>&1 || true)
  rm -rf "$dir"
  echo "$(basename "$render"): $differ pixels differ"
  [[ "$differ" =~ ^[0-9]+$ ]] && [ "$differ" -le "$allowed" ]
}

# Takes screenshots into $1 until its area matches the render, for up to about
# fifteen seconds: a loaded machine may paint a state later than the clicks ask.
screen_matches_render() {
  local shot=$1 try
  for try in $(seq 30); do
    screenshot "$shot"
    if [ "$try" -lt 30 ]; then
      matches_render "$@" > /dev/null && break
      sleep 0.5
    fi
  done
  matches_render "$@"
}

# The main window at its first place and size, as a crop of the screen.
MAIN_CROP="564x443+$WIN_X+$WIN_Y"

# Pixels that differ between two screenshots inside a crop (WxH+X+Y).
changed_pixels() {
  local a=$1 b=$2 crop=$3 dir
  dir=$(mktemp -d)
  convert "$a" -crop "$crop" +repage "$dir/a.png"
  convert "$b" -crop "$crop" +repage "$dir/b.png"
  compare -metric AE "$dir/a.png" "$dir/b.png" null: 2>&1 || true
  rm -rf "$dir"
}

# The letter boxes of the easy level, in screen coordinates.
BOXES_CROP="240x70+400+195"

# The loudness (RMS, 0 to 1) of one of the game's sound outputs from byte $1
# to its current end: 16-bit stereo at 44.1 kHz, as the disk driver writes it.
# $2 names the output: audio (the music, default) or audio-effects (the
# interface sounds and the intro). An output never opened has written no
# file: silence. One opened again since byte $1 was read starts its file
# afresh: then the whole file counts.
audio_file() { echo "$WORK/${1:-audio}.raw"; }
audio_bytes() { stat -c %s "$(audio_file "${1:-}")" 2> /dev/null || echo 0; }
audio_level() {
  local file from=$1
  file=$(audio_file "${2:-}")
  [ -s "$file" ] || { echo 0; return; }
  [ "$(audio_bytes "${2:-}")" -lt "$from" ] && from=0
  tail -c +"$((from + 1))" "$file" |
    sox -t raw -r 44100 -e signed -b 16 -c 2 - -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}
# True when the level from byte $1 on (of output $2) is above (loud) or below
# (quiet) a threshold.
is_loud() { awk -v l="$(audio_level "$@")" 'BEGIN { exit !(l > 0.01) }'; }
is_quiet() { awk -v l="$(audio_level "$@")" 'BEGIN { exit !(l < 0.001) }'; }

# One check of a test's steps: the command and its arguments, "ok" or "FAIL"
# printed with them; a failure sets `fail`, which the steps report at the end.
check() {
  if "$@"; then
    echo "ok: $*"
  else
    echo "FAIL: $*"
    fail=1
  fi
}

# A value the drive steps printed as "NAME: value" in their log.
reported() { sed -n "s/^$1: //p" "$WORK/drive.log"; }

# Ends a test that drove the game: the game's log when the steps or the checks
# ($2: 0 when they passed) failed, then the summary line and the status.
finish_test() {
  local status=$1 failed=$2
  if [ "$status" -ne 0 ] || [ "$failed" -ne 0 ]; then
    cat "$WORK/game.log"
    echo "0 passed, 1 failed"
    exit 1
  fi
  echo "1 passed, 0 failed"
}
