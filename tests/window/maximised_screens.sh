#!/usr/bin/env bash
# The window maximised with its title bar's glyph fills the screen, and each
# screen a player reaches from the menu (the level selection, the scores, the
# options) looks as the headless render of the same screen in a filled window:
# every pixel of the large window reaches the screen, none is left from the
# normal size, and the art follows the controls. On a 1920 x 1080 and a
# 1280 x 720 screen, as the work areas under a task bar the headless twin
# gives them (1920 x 1040, 1280 x 680). The buttons are clicked where the
# render's list of controls puts them.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

make_renders Filled1920
make_renders Filled1280
status=0
failed=0
for size in 1920x1080 1280x720; do
  width=${size%x*} height=$((${size#*x} - 40))
  export RENDERED=$RENDERS/filled-$size AREA=${width}x$height
  SCREEN=$AREA drive_game "$1" <<'STEPS' || status=$?
win=$(xdotool search --onlyvisible --name "^Tramvel 2.0$" | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "normal: ${WIDTH}x$HEIGHT"
# The maximise glyph sits 18 px from the right edge in the title bar.
click_screen $((X + WIDTH - 18)) $((Y + 12))
filled() { eval "$(xdotool getwindowgeometry --shell "$win")"; [ "${WIDTH}x$HEIGHT" = "$AREA" ]; }
wait_for filled || true
echo "maximised: ${WIDTH}x$HEIGHT at $X,$Y"
# A button of the filled window, clicked at its centre as the render lists it
# for the screen it is on ($1): the last of that name lies on top.
click_control() {
  local x y w h
  read -r x y w h < <(grep "^$2 " "$RENDERED/$1.controls" | tail -1 | cut -d' ' -f2-)
  click_screen $((x + w / 2)) $((y + h / 2))
}
# The pointer rests where no control lies, as in the renders, and the screen
# is compared with the render once it has been drawn.
shows() {
  xdotool mousemove $((${AREA%x*} / 2)) $((${AREA#*x} - 150))
  check screen_matches_render "$WORK/filled-$AREA-$1.png" "$AREA+0+0" "$RENDERED/$1.bmp" 2000
}
fail=0
shows 02-menu
click_control 02-menu nowa_gra_deactiv
shows 03-level-selection
click_control 03-level-selection powrot
shows 02-menu
click_control 02-menu wyniki_deactiv
shows 08-scores
click_control 08-scores powrot
shows 02-menu
click_control 02-menu opcje_deactiv
shows 09-options
click_control 09-options anuluj_deactiv
shows 02-menu
echo "screens failed: $fail"
kill $GAME_PID
STEPS
  cat "$WORK/drive.log"
  round=0
  [ "$(reported normal)" = 564x443 ] || { echo "FAIL: the window did not start at its normal size"; round=1; }
  [ "$(reported maximised)" = "$AREA at 0,0" ] || { echo "FAIL: the window did not fill the screen"; round=1; }
  grep -q "screens failed: 0" "$WORK/drive.log" || round=1
  if [ "$round" != 0 ]; then cat "$WORK/game.log"; failed=1; fi
  # Each round has a folder of its own; the last one's goes when the test ends.
  mkdir -p "$KEEP" && cp "$WORK"/*.png "$KEEP"/ 2> /dev/null || true
  [ "$size" = 1280x720 ] || rm -rf "$WORK"
done
finish_test "$status" "$failed"
