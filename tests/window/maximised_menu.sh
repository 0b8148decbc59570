#!/usr/bin/env bash
# The menu maximised with its title bar's glyph fills the screen and looks as
# the headless render of the filled menu: every pixel of the large window
# reaches the screen, and none is left from the normal size. The screen is
# 1920 x 1040, the work area the headless twin gives a 1920 x 1080 screen
# under its task bar.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

make_renders Filled1920
status=0
SCREEN=1920x1040 drive_game "$1" <<'STEPS' || status=$?
win=$(xdotool search --onlyvisible --name "^Tramvel 2.0$" | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "normal: ${WIDTH}x$HEIGHT"
# The maximise glyph sits 18 px from the right edge in the title bar.
click_screen $((X + WIDTH - 18)) $((Y + 12))
for _ in $(seq 100); do
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "${WIDTH}x$HEIGHT" = 1920x1040 ] && break
  sleep 0.2
done
echo "maximised: ${WIDTH}x$HEIGHT at $X,$Y"
# The pointer rests where no control lies, as in the render.
xdotool mousemove 960 1000
fail=0
check screen_matches_render "$WORK/maximised-menu.png" "1920x1040+0+0" "$RENDERS/filled-1920x1080/02-menu.bmp" 2000
echo "screens failed: $fail"
kill $GAME_PID
STEPS

cat "$WORK/drive.log"
failed=0
[ "$(reported normal)" = 564x443 ] || { echo "FAIL: the window did not start at its normal size"; failed=1; }
[ "$(reported maximised)" = "1920x1040 at 0,0" ] || { echo "FAIL: the window did not fill the screen"; failed=1; }
grep -q "screens failed: 0" "$WORK/drive.log" || failed=1
finish_test "$status" "$failed"
