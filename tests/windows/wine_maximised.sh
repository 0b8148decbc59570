#!/usr/bin/env bash
# The Windows game under Wine maximised on a 1920 x 1040 screen (the work area
# the headless twin gives a 1920 x 1080 screen under its task bar): the window
# fills it, and the menu, the level selection, the scores and the options look
# as the Linux headless renders of the filled window (tests/game/reference/
# filled-1920x1080).
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"

status=0
SCREEN=1920x1040 drive_wine "$1" <<'STEPS' || status=$?
fail=0
FILLED=$REFERENCES/filled-1920x1080
cp -r "$DIST" "$WORK/install"
forget_scores
start_wine "$WORK/install" Trvl2.exe "$WORK/game.log"
GAME_PID=$PROGRAM_PID
check wait_window "Tramvel 2.0" 564x443 > /dev/null
# No sound device here: its one message, answered; the intro skipped.
check wait_other_window "Tramvel 2.0"
xdotool key Return
check wait_other_gone "Tramvel 2.0"
xdotool key Escape
# The maximise glyph, 18 px from the right edge of the main window's title bar.
check wait_window "Tramvel 2.0" 564x443 > /dev/null
click_screen $((WX + WW - 18)) $((WY + 12))
check wait_window "Tramvel 2.0" 1920x1040 > /dev/null
echo "maximised: ${WW}x$WH at $WX,$WY"
# The filled window's buttons, where its anchors put them: the menu's at the
# right edge, the screens' back and cancel buttons at the bottom.
click_at() { click_screen "$1" "$2" 0.3; }
# Waits until the whole screen looks as the filled reference $1, the pointer
# resting where no control lies.
shows() {
  xdotool mousemove 960 890
  check wait_reference "$WORK/wine-filled-$1.png" "$FILLED/$1.png" 1920x1040+0+0 2500
}
shows 02-menu
click_at 1844 45       # Nowa Gra
shows 03-level-selection
click_at 707 1009      # Powrót
shows 02-menu
click_at 1864 83       # Wyniki
shows 08-scores
click_at 740 940       # Powrót
shows 02-menu
click_at 1880 126      # Opcje
shows 09-options
click_at 1816 1007     # Anuluj
shows 02-menu
echo "screens failed: $fail"
end_wine
STEPS

cat "$WORK/drive.log"
failed=0
grep -q "maximised: 1920x1040 at 0,0" "$WORK/drive.log" || { echo "FAIL: the window did not fill the screen"; failed=1; }
grep -q "screens failed: 0" "$WORK/drive.log" || failed=1
finish_test "$status" "$failed"
