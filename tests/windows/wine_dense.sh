#!/usr/bin/env bash
# The Windows programs on a display set to twice the density (Wine's LogPixels
# 192, what the system's 200 % setting gives): the game's window opens at twice
# its design size, centred, and its menu looks as the Linux headless render at
# that density; the installer's wizard opens at twice its size too.
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"

status=0
SCREEN=2560x1600 drive_wine "$1" <<'STEPS' || status=$?
fail=0
# The density is the prefix's, which the other tests share: back to the
# design density whatever happens.
density() { "$WINE_RUN" reg "$@" > /dev/null 2>&1; end_wine; }
trap 'density delete "HKCU\Control Panel\Desktop" /v LogPixels /f; end_wine' EXIT
density add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f
cp -r "$DIST" "$WORK/install"
start_wine "$WORK/install" Trvl2.exe "$WORK/game.log"
check wait_window "Tramvel 2.0" 1128x886 > /dev/null
echo "main window at $WX,$WY, $WW x $WH"
check test "$WX,$WY" = "716,356"
crop="1128x886+$WX+$WY"
# No sound device: the one message, at the same density, answered.
check wait_other_window "Tramvel 2.0" 1128x886
xdotool key Return
check wait_other_gone "Tramvel 2.0" 1128x886
xdotool key Escape
check wait_reference "$WORK/wine-dense-menu.png" "$REFERENCES/scale-2/02-menu.png" "$crop"
kill "$PROGRAM_PID" 2> /dev/null || true
end_wine
start_wine "$WORK/install" TrvlSetup.exe "$WORK/setup.log"
check wait_window "Tramvel 2.0 - instalator" > /dev/null
steady_shot "$WORK/wine-dense-setup.png" "${WW}x${WH}+$WX+$WY"
echo "installer at $WX,$WY, $WW x $WH"
check test "$WW" -ge 1200
echo "checks failed: $fail"
STEPS
cat "$WORK/drive.log"
failed=0
[ "$(reported "checks failed")" = 0 ] || failed=1
finish_test "$status" "$failed"
