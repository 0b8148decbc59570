#!/usr/bin/env bash
# The game started before any window manager runs keeps its own look when one
# starts: the manager adopts the main window without a frame of its own, so
# the window stays where it was, no title bar above the game's, and its pixels
# stay at their place on the screen.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

status=0
drive_game "$1" <<'STEPS' || status=$?
win=$(xdotool search --onlyvisible --name "^Tramvel 2.0$" | head -1)
steady_shot "$WORK/wm-1-before.png" 564x443+$WIN_X+$WIN_Y
xwininfo -id "$win" | sed -n 's/^ *Absolute upper-left X: *\(-*[0-9]*\)/before x: \1/p; s/^ *Absolute upper-left Y: *\(-*[0-9]*\)/before y: \1/p'
# A manager of our own, with a home of its own so no user's settings reach it.
mkdir -p "$WORK/wm-home"
HOME="$WORK/wm-home" openbox --sm-disable > "$WORK/openbox.log" 2>&1 &
wm=$!
# The manager gives every window it adopts its frame's extents (zero for none).
adopted() { xprop -id "$win" _NET_FRAME_EXTENTS 2> /dev/null | grep -q ' = '; }
wait_for adopted || { echo "FAIL: the window manager never adopted the window"; cat "$WORK/openbox.log"; }
echo "frame: $(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.* = //')"
xwininfo -id "$win" | sed -n 's/^ *Absolute upper-left X: *\(-*[0-9]*\)/after x: \1/p; s/^ *Absolute upper-left Y: *\(-*[0-9]*\)/after y: \1/p'
steady_shot "$WORK/wm-2-after.png" 564x443+$WIN_X+$WIN_Y
echo "pixels unlike before: $(compare -metric AE "$WORK/wm-1-before.png" "$WORK/wm-2-after.png" null: 2>&1 || true)"
kill "$GAME_PID"
kill "$wm"
STEPS

cat "$WORK/drive.log"
failed=0
frame=$(reported "frame")
[ "$frame" = "0, 0, 0, 0" ] || { echo "FAIL: the manager framed the window: extents '$frame'"; failed=1; }
for axis in x y; do
  before=$(reported "before $axis")
  after=$(reported "after $axis")
  [ -n "$before" ] && [ "$before" = "$after" ] || { echo "FAIL: $axis was '$before', now '$after'"; failed=1; }
done
unlike=$(reported "pixels unlike before")
# The intro may leave a pixel or two of a hover; a title bar would be thousands.
[ "${unlike:-999999}" -lt 500 ] || { echo "FAIL: $unlike pixels of the window changed"; failed=1; }
finish_test "$status" "$failed"
