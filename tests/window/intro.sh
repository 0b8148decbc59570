#!/usr/bin/env bash
# The intro under Xvfb: it plays over the main window when loading ends, is
# a moving picture (frames a few seconds apart differ) decoded by the game
# itself (no libav library in the process), and Escape ends it at once,
# leaving the menu exactly as its headless render.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

make_renders
export KEEP_INTRO=1
status=0
drive_game "$1" <<'STEPS' || status=$?
fail=0
screenshot "$WORK/intro-1-first.png"
sleep 2.5
screenshot "$WORK/intro-2-middle.png"
moved=$(changed_pixels "$WORK/intro-1-first.png" "$WORK/intro-2-middle.png" "$MAIN_CROP")
echo "pixels changed by the intro: $moved"
check test "$moved" -gt 20000
libav=$(grep -c -E 'libav(codec|format|util)' "/proc/$GAME_PID/maps" || true)
echo "libav mappings while the intro plays: $libav"
check test "$libav" -eq 0
# Not the menu yet: the intro covers it.
matches_render "$WORK/intro-2-middle.png" "$MAIN_CROP" "$RENDERS/02-menu.bmp" && fail=1
xdotool key Escape
sleep 0.4
screenshot "$WORK/intro-3-escaped.png"
check matches_render "$WORK/intro-3-escaped.png" "$MAIN_CROP" "$RENDERS/02-menu.bmp"
echo "steps failed: $fail"
kill $GAME_PID
STEPS

cat "$WORK/drive.log"
failed=$(reported "steps failed")
finish_test "$status" "${failed:-1}"
