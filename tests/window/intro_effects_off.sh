#!/usr/bin/env bash
# With the effects off in the configuration (1 0 0 0 0: no music, no effects)
# the intro ends silently once loading is over: the menu shows as its
# headless render, and from then on the game's output is silence.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

make_renders
export KEEP_INTRO=1 GAME_AUDIO=1 START_CONFIG='1\r\n0\r\n0\r\n0\r\n0\r\n'
status=0
drive_game "$1" <<'STEPS' || status=$?
fail=0
# No Escape: the intro must go by itself once loading is over. The intro
# sounds while the game loads; from the loading's end on, nothing may.
for _ in $(seq 300); do
  xdotool search --onlyvisible --name '^Ładowanie$' > /dev/null 2>&1 || break
  sleep 0.1
done
sleep 0.3
from=$(audio_bytes) from_effects=$(audio_bytes audio-effects)
check screen_matches_render "$WORK/effects-off-menu.png" "$MAIN_CROP" "$RENDERS/02-menu.bmp"
sleep 1
check is_quiet "$from"
check is_quiet "$from_effects" audio-effects
echo "steps failed: $fail"
kill $GAME_PID
STEPS

cat "$WORK/drive.log"
failed=$(reported "steps failed")
finish_test "$status" "${failed:-1}"
