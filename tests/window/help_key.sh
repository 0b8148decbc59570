#!/usr/bin/env bash
# F1 in the running game hands the installation's help page to the desktop's
# opener, once per press, as one argument; the game's window stays as it was.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

status=0
drive_steps "$1" '
# An opener of our own first on PATH notes each argument it is given.
mkdir -p "$WORK/bin"
printf "#!/bin/sh\nfor a in \"\$@\"; do printf \"%%s\\\\n\" \"\$a\" >> %q; done\n" "$WORK/opened" > "$WORK/bin/xdg-open"
chmod +x "$WORK/bin/xdg-open"
PATH="$WORK/bin:$PATH" start_game "$DIST" "$WORK/game.log"' <<'STEPS' || status=$?
steady_shot "$WORK/help-1-before.png" 564x443+$WIN_X+$WIN_Y
xdotool key F1
wait_for test -s "$WORK/opened" || echo "FAIL: nothing was opened"
sleep 0.5
steady_shot "$WORK/help-2-after.png" 564x443+$WIN_X+$WIN_Y
echo "opened: $(paste -sd '|' "$WORK/opened")"
echo "expected: $(cd "$WORK/install/DATA/Pomoc" && pwd -P)/index.html"
echo "pixels unlike before: $(compare -metric AE "$WORK/help-1-before.png" "$WORK/help-2-after.png" null: 2>&1 || true)"
kill "$GAME_PID"
STEPS

cat "$WORK/drive.log"
failed=0
opened=$(reported "opened")
expected=$(reported "expected")
[ -n "$expected" ] && [ "$opened" = "$expected" ] || { echo "FAIL: opened '$opened', not '$expected'"; failed=1; }
unlike=$(reported "pixels unlike before")
[ "${unlike:-999999}" -lt 500 ] || { echo "FAIL: $unlike pixels of the window changed"; failed=1; }
finish_test "$status" "$failed"
