#!/usr/bin/env bash
# A damaged installation: a folder in the keyboard panel picture's place and
# one in the hover sound's. The game reports each once (its messages also go
# to standard error, counted here), shows its main window and plays on; each
# return to a button is silent; SIGTERM then ends it with every picture, the
# folder too, under its stored name, and does so at once with the report up.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

dist=$1
work=$(mktemp -d)
cp -r "$dist" "$work/broken"
rm "$work/broken/DATA/images/okno.dje" "$work/broken/DATA/Sounds/najazd.wav"
mkdir "$work/broken/DATA/images/okno.dje" "$work/broken/DATA/Sounds/najazd.wav"

status=0
drive_game "$work/broken" <<'STEPS' || status=$?
install="$WORK/install"
xdotool search --onlyvisible --name "^Tramvel 2.0$" > /dev/null || { echo "FAIL: no main window"; exit 1; }
# The report of the pictures is a modal message box: its OK (Return, the box
# has the keyboard) lets the player on to the intro and the menu.
main_windows() { [ "$(xdotool search --onlyvisible --name "^Tramvel 2.0$" | wc -l)" -eq "$1" ]; }
wait_for grep -q "okno.bmp" "$WORK/game.log" || true
# Answered once it has been drawn and stands still.
steady_shot "$WORK/report.png" "1024x768+0+0"
xdotool key Return
# Loading goes on after the box and starts the intro over the menu: skip it,
# as a player would, until a return to a button is heard (reported: the
# sound is broken), so the menu is in front.
hover_once() {
  xdotool mousemove $((WIN_X + 100)) $((WIN_Y + 300)); sleep 0.3
  xdotool mousemove $((WIN_X + 480)) $((WIN_Y + 45)); sleep 0.3
}
hover_reported() { xdotool key Escape; hover_once; grep -q "najazd.wav" "$WORK/game.log"; }
wait_for hover_reported || true
hover_once
hover_once
screenshot "$WORK/broken-files-menu.png"
pictures=$(grep -c "okno.bmp" "$WORK/game.log" || true)
sounds=$(grep -c "najazd.wav" "$WORK/game.log" || true)
echo "picture messages: $pictures, sound messages: $sounds"
[ "$pictures" -eq 1 ] && [ "$sounds" -eq 1 ] || exit 1
# SIGTERM ends the game within 2 s, status 0, every name back ($1: when).
ends_on_sigterm() {
  kill -TERM "$GAME_PID"
  for _ in $(seq 20); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$GAME_PID" 2>/dev/null; then echo "FAIL: still running 2 s after SIGTERM $1"; kill -9 "$GAME_PID"; return 1; fi
  local s=0
  wait "$GAME_PID" || s=$?
  echo "exit status $s"
  [ "$s" -eq 0 ] || return 1
  ! ls "$install/DATA/images" | grep -qvE '\.(dje|djs)$' || { echo "FAIL: working names left"; return 1; }
  [ -d "$install/DATA/images/okno.dje" ] || { echo "FAIL: the folder lost its name"; return 1; }
  echo "ok: SIGTERM $1"
}
ends_on_sigterm "at the menu"

# Again, with SIGTERM while the report is still up: its modal loop ends at
# once, and so does the game, with the same status and every name back.
KEEP_INTRO=1 launch_game "$install" "$WORK/game2.log"  # no Escape: it would answer the report
wait_for grep -q "okno.bmp" "$WORK/game2.log" || true
wait_for main_windows 2 || true
screenshot "$WORK/broken-files-report.png"
windows=$(xdotool search --onlyvisible --name "^Tramvel 2.0$" | wc -l)
[ "$windows" -eq 2 ] || { echo "FAIL: $windows windows up instead of the main window and the report"; exit 1; }
ends_on_sigterm "with the report up"
STEPS
rm -rf "$work"

report_drive "$status"
