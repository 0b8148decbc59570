#!/usr/bin/env bash
# The game installed without its video decoders (libtrvl_video.so): it says
# once that the intro cannot be opened and why, and the menu plays on, as the
# headless render of the menu shows it.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

make_renders
status=0
drive_steps "$1" 'install="$WORK/install"; rm -rf "$install"; cp -r "$DIST" "$install"; rm "$install/libtrvl_video.so"
KEEP_INTRO=1 launch_game "$install" "$WORK/game.log"' <<'STEPS' || status=$?
fail=0
for _ in $(seq 50); do grep -q "libtrvl_video.so" "$WORK/game.log" && break; sleep 0.1; done
said=$(grep -c 'Cannot open "DATA\\intro.avi": the video decoders (libtrvl_video.so) are missing' "$WORK/game.log" || true)
[ "$said" -eq 1 ] || { echo "FAIL: the missing decoders were reported $said times"; fail=1; }
xdotool key Return  # OK
xdotool mousemove 5 5
check screen_matches_render "$WORK/no-decoders-menu.png" "$MAIN_CROP" "$RENDERS/02-menu.bmp"
kill -0 "$GAME_PID" || { echo "FAIL: the game ended"; fail=1; }
kill -TERM "$GAME_PID"
wait "$GAME_PID" || true
echo "checks failed: $fail"
STEPS

cat "$WORK/drive.log"
failed=$(reported "checks failed")
finish_test "$status" "${failed:-1}"
