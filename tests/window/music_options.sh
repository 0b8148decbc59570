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
check() { if "$@"; then echo "ok: $*"; else echo "FAIL: $*"; fail=1; fi; }
config_is() { cmp -s "$WORK/install/DATA/Config.cfg" <(printf "$1"); }
background() { xdotool mousemove $((WIN_X + 300)) $((WIN_Y + 330)); sleep 0.3; }

from=$(audio_bytes); sleep 2
check is_loud "$from"                       # random music from the start

click_window 516 126                        # Opcje
background
screenshot "$WORK/options-1-menu.png"
matches_render "$WORK/options-1-menu.png" "$MAIN_CROP" "$RENDERS/09-options.bmp" || fail=1
click_window 175 90                         # Brak Muzyki
click_window 75 414 1                       # OK
check config_is '1\r\n0\r\n0\r\n0\r\n1\r\n'
from=$(audio_bytes); sleep 1.5
check is_quiet "$from"                      # the music has stopped

click_window 516 126                        # Opcje
click_window 210 194                        # Odtwarzane osobno
click_window 331 250                        # right arrow
click_window 331 250                        # right arrow
background
screenshot "$WORK/options-2-track-3.png"
click_window 75 414 1                       # OK
check config_is '0\r\n0\r\n1\r\n3\r\n1\r\n'
from=$(audio_bytes); sleep 2
check is_loud "$from"                       # track 3 plays

click_window 516 126                        # Opcje
click_window 160 146                        # Losowo
click_window 405 146                        # Wyłączone
click_window 460 408 1                      # anuluj
check config_is '0\r\n0\r\n1\r\n3\r\n1\r\n'
click_window 516 126                        # Opcje again: the previous choice is back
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
