#!/usr/bin/env bash
# Music and the options screen under Xvfb, heard through SDL's disk driver:
# random music sounds from the start; "Brak Muzyki" + OK silences it and
# writes 1 0 0 0 1; "Odtwarzane osobno", right arrow twice, OK brings track 3
# and writes 0 0 1 3 1; other rows and "anuluj" bring the previous choice back
# (the same screen as before, the file untouched). The options screen opened
# from the menu looks as its headless render.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

make_renders
export GAME_AUDIO=1
status=0
drive_game "$1" <<'STEPS' || status=$?
fail=0
config_is() { cmp -s "$WORK/install/DATA/Config.cfg" <(printf "$1"); }
background() { xdotool mousemove $((WIN_X + 300)) $((WIN_Y + 330)); sleep 0.3; }
# Half a second of output from now on is silent: the music has stopped,
# however late a busy machine stopped it.
goes_quiet() { local from; from=$(audio_bytes); sleep 0.5; is_quiet "$from"; }

from=$(audio_bytes)
check wait_for is_loud "$from"              # random music from the start

click_on menu.options
background
screenshot "$WORK/options-1-menu.png"
check matches_render "$WORK/options-1-menu.png" "$MAIN_CROP" "$RENDERS/09-options.bmp"
click_on options.no-music
click_on options.ok 1
check config_is '1\r\n0\r\n0\r\n0\r\n1\r\n'
check wait_for goes_quiet                   # the music has stopped

click_on menu.options
click_on options.single-track
click_on options.next-track
click_on options.next-track
background
screenshot "$WORK/options-2-track-3.png"
click_on options.ok 1
check config_is '0\r\n0\r\n1\r\n3\r\n1\r\n'
from=$(audio_bytes)
check wait_for is_loud "$from"              # track 3 plays

click_on menu.options
click_on options.random
click_on options.effects-off
click_on options.cancel 1
check config_is '0\r\n0\r\n1\r\n3\r\n1\r\n'
click_on menu.options  # Opcje again: the previous choice is back
background
screenshot "$WORK/options-3-after-cancel.png"
changed=$(changed_pixels "$WORK/options-2-track-3.png" "$WORK/options-3-after-cancel.png" "$MAIN_CROP")
echo "pixels changed by cancel: $changed"
check test "$changed" -le 50
echo "steps failed: $fail"
kill $GAME_PID
STEPS

cat "$WORK/drive.log"
failed=$(reported "steps failed")
finish_test "$status" "${failed:-1}"
