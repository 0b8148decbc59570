#!/usr/bin/env bash
# A second copy started from the same folder while the first runs says "Gra
# jest już uruchomiona" instead of loading: it renames no picture and ends with
# a non-zero status when its box is closed; the first plays on.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

status=0
drive_game "$1" <<'STEPS' || status=$?
install="$WORK/install"
first=$(xdotool search --onlyvisible --name "^Tramvel 2.0$" | head -1)
(cd "$install" && XDG_DATA_HOME="$install/home" ASAN_OPTIONS=detect_leaks=0 exec ./Trvl2) > "$WORK/second.log" 2>&1 &
second=$!
for _ in $(seq 100); do grep -q "Gra jest już uruchomiona" "$WORK/second.log" && break; sleep 0.1; done
grep -q "Gra jest już uruchomiona" "$WORK/second.log" || { echo "FAIL: no message"; cat "$WORK/second.log"; exit 1; }
sleep 1
screenshot "$WORK/second-copy-box.png"
ls "$install/DATA/images" | grep -qvE '\.(dje|djs)$' && { echo "FAIL: the second copy renamed pictures"; exit 1; }
# The box, where the window system can show one, is the newest window of
# that name; Return takes its OK button.
box=$(xdotool search --onlyvisible --name "^Tramvel 2.0$" | grep -vx "$first" | tail -1 || true)
if [ -n "$box" ]; then
  xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
  xdotool key --clearmodifiers Return
fi
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$second" 2>/dev/null; then echo "FAIL: the second copy still runs"; kill -9 "$second"; exit 1; fi
s=0; wait "$second" || s=$?
echo "second copy exit status $s"
[ "$s" -eq 1 ] || exit 1
kill -0 "$GAME_PID" || { echo "FAIL: the first copy ended"; exit 1; }
[ -e "$install/DATA/Trvl2.lock" ] || { echo "FAIL: the first copy's lock is gone"; exit 1; }
kill -TERM "$GAME_PID"
wait "$GAME_PID"
[ ! -e "$install/DATA/Trvl2.lock" ] || { echo "FAIL: the lock file outlives the game"; exit 1; }
echo "ok"
STEPS

report_drive "$status"
