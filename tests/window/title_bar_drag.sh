#!/usr/bin/env bash
# Dragging the main window by its title bar with synthetic input moves it with
# the pointer: the window system reports the new position, and the window's
# pixels are the same at their new place.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

status=0
drive_game "$1" <<'STEPS' || status=$?
screenshot "$WORK/drag-1-before.png"
win=$(xdotool search --onlyvisible --name "^Tramvel 2.0$" | head -1)
xdotool getwindowgeometry "$win" | sed -n 's/^ *Position: \([0-9]*\),\([0-9]*\).*/before: \1 \2/p'
xdotool mousemove $((WIN_X + 120)) $((WIN_Y + 12))
sleep 0.2
xdotool mousedown 1
sleep 0.2
# The pointer travels 100 right and 60 down in small steps, as a hand does.
for i in $(seq 1 20); do
  xdotool mousemove $((WIN_X + 120 + 5 * i)) $((WIN_Y + 12 + 3 * i))
  sleep 0.03
done
sleep 0.2
xdotool mouseup 1
sleep 0.5
xdotool getwindowgeometry "$win" | sed -n 's/^ *Position: \([0-9]*\),\([0-9]*\).*/after: \1 \2/p'
xdotool mousemove 5 5
sleep 0.3
screenshot "$WORK/drag-2-after.png"
convert "$WORK/drag-1-before.png" -crop 564x443+$WIN_X+$WIN_Y +repage "$WORK/drag-old.png"
convert "$WORK/drag-2-after.png" -crop 564x443+$((WIN_X + 100))+$((WIN_Y + 60)) +repage "$WORK/drag-new.png"
echo "pixels unlike the window before: $(compare -metric AE "$WORK/drag-old.png" "$WORK/drag-new.png" null: 2>&1 || true)"
kill $GAME_PID
STEPS

cat "$WORK/drive.log"
before=$(reported "before")
after=$(reported "after")
unlike=$(reported "pixels unlike the window before")
failed=0
[ "$before" = "$WIN_X $WIN_Y" ] || { echo "FAIL: the window started at '$before'"; failed=1; }
[ "$after" = "$((WIN_X + 100)) $((WIN_Y + 60))" ] || { echo "FAIL: after the drag the window is at '$after'"; failed=1; }
# The title bar's buttons may show a hovered look; the rest is the same picture.
[ "${unlike:-999999}" -lt 2000 ] || { echo "FAIL: $unlike pixels differ at the new place"; failed=1; }
finish_test "$status" "$failed"
