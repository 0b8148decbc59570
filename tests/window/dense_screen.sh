#!/usr/bin/env bash
# On a screen whose desktop asks for twice the density (Xft.dpi 192, as the
# desktops' 200 % setting writes it) the game's window opens at twice its
# design size and shows what the headless render at twice the density shows;
# the mouse finds every button at its scaled place: a level is opened and the
# on-screen keyboard played, the window is dragged by its title bar and
# maximised. TRVL_SCALE=1.5 wins over the desktop's setting.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

make_renders Scale200
export RENDERED=$RENDERS/scale-2
status=0
# The server keeps the resource database when the one client that set it
# leaves, as a desktop session does.
export XVFB_ARGS=-noreset
SCREEN=2560x1600 drive_steps "$1" 'echo "Xft.dpi: 192" | xrdb -merge; start_game "$DIST" "$WORK/game.log"' <<'STEPS' || status=$?
win=$(xdotool search --onlyvisible --name "^Tramvel 2.0$" | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "window: ${WIDTH}x$HEIGHT at $X,$Y"
[ "${WIDTH}x$HEIGHT" = 1128x886 ] || exit 1
# A point of the window in design pixels, where it lies on the screen.
dense() { echo $((X + 2 * $1)) $((Y + 2 * $2)); }
click_dense() { read -r sx sy < <(dense "$1" "$2"); click_screen "$sx" "$sy" "${3:-0.3}"; }
fail=0
xdotool mousemove 5 5
check screen_matches_render "$WORK/dense-menu.png" "${WIDTH}x$HEIGHT+$X+$Y" "$RENDERED/02-menu.bmp" 2000
click_dense 488 45                 # Nowa Gra
click_dense 210 108 0.6            # Łatwy
read -r kx ky < <(dense 25 183)
board="240x340+$kx+$ky"
screenshot "$WORK/dense-keyboard-shut.png"
click_dense 86 148                 # Klawiatura: the panel slides open
# Open once the board has come and stands still.
cp "$WORK/dense-keyboard-shut.png" "$WORK/dense-keyboard-open.png"
slid_open() {
  screenshot "$WORK/dense-keyboard-now.png"
  local moving
  moving=$(changed_pixels "$WORK/dense-keyboard-open.png" "$WORK/dense-keyboard-now.png" "$board")
  cp "$WORK/dense-keyboard-now.png" "$WORK/dense-keyboard-open.png"
  [ "$moving" = 0 ] && [ "$(changed_pixels "$WORK/dense-keyboard-shut.png" "$WORK/dense-keyboard-now.png" "$board")" -gt 5000 ]
}
check wait_for slid_open
for cell in "0 0" "1 1" "2 1" "3 4" "5 2" "6 1"; do   # A, E, I, O, U, Y
  set -- $cell
  click_dense $((37 + 24 * $2)) $((195 + 24 * $1)) 0.2
done
gone() { screenshot "$WORK/dense-keyboard-clicked.png"; [ "$(changed_pixels "$WORK/dense-keyboard-open.png" "$WORK/dense-keyboard-clicked.png" "$board")" -gt 800 ]; }
check wait_for gone
echo "keyboard pixels changed: $(changed_pixels "$WORK/dense-keyboard-open.png" "$WORK/dense-keyboard-clicked.png" "$board")"
# The title bar, dragged 100 right and 60 down.
read -r sx sy < <(dense 200 12)
xdotool mousemove "$sx" "$sy"; sleep 0.2; xdotool mousedown 1; sleep 0.2
for i in $(seq 1 20); do xdotool mousemove $((sx + 5 * i)) $((sy + 3 * i)); sleep 0.03; done
xdotool mouseup 1
moved() { eval "$(xdotool getwindowgeometry --shell "$win")"; [ "$X,$Y" = "$((OLD_X + 100)),$((OLD_Y + 60))" ]; }
OLD_X=$X OLD_Y=$Y
check wait_for moved
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "dragged: $X,$Y"
# The maximise glyph, 18 design pixels from the right edge.
click_dense 546 12
filled() { eval "$(xdotool getwindowgeometry --shell "$win")"; [ "${WIDTH}x$HEIGHT" = "2560x1600" ]; }
check wait_for filled
echo "maximised: ${WIDTH}x$HEIGHT at $X,$Y"
echo "screens failed: $fail"
kill $GAME_PID
STEPS
cat "$WORK/drive.log"
failed=0
[ "$(reported window | cut -d' ' -f1)" = "1128x886" ] || { echo "FAIL: the window is not twice its design size"; failed=1; }
[ "$(reported "screens failed")" = 0 ] || failed=1

# An explicit scale wins over the desktop's.
SCREEN=2560x1600 drive_steps "$1" 'echo "Xft.dpi: 192" | xrdb -merge; TRVL_SCALE=1.5 start_game "$DIST" "$WORK/game.log"' <<'STEPS' || status=$?
win=$(xdotool search --onlyvisible --name "^Tramvel 2.0$" | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "window: ${WIDTH}x$HEIGHT"
kill $GAME_PID
STEPS
cat "$WORK/drive.log"
[ "$(reported window)" = "846x665" ] || { echo "FAIL: TRVL_SCALE=1.5 did not give a window of 846 x 665"; failed=1; }
finish_test "$status" "$failed"
