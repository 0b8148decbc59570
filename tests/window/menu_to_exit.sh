#!/usr/bin/env bash
# A player's whole visit: the menu's "Nowa Gra", the easy level, a typed letter,
# back to the menu through the question and the level selection, and out
# through the exit question's "Tak". The game must end by itself with status 0.
set -euo pipefail
dist=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
keep=${TRVL_BUILD:-$work}/window-screens
trap 'mkdir -p "$keep"; cp "$work"/*.png "$keep"/ 2>/dev/null; rm -rf "$work"' EXIT

cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
set -euo pipefail
source "$here/lib.sh"
start_game "$dist" "$work/game.log"
screenshot "$work/exit-1-menu.png"
click_window 488 45          # Nowa Gra
screenshot "$work/exit-2-levels.png"
click_window 210 108         # Łatwy
xdotool type --delay 80 e
sleep 0.5
screenshot "$work/exit-3-level.png"
click_window 282 417         # Powrót: the question
screenshot "$work/exit-4-question.png"
click_window 40 300 0.1      # over the question's background
click_window 226 230         # Nie: back to the level selection
click_window 208 412         # Powrót: the menu
click_window 501 229         # Wyjście: the exit question
screenshot "$work/exit-5-question.png"
screenshot "$work/exit-6-before-tak.png"
click_screen 432 384 0.5     # Tak
for _ in \$(seq 50); do kill -0 \$GAME_PID 2>/dev/null || break; sleep 0.1; done
if kill -0 \$GAME_PID 2>/dev/null; then
  echo "FAIL: the game is still running after Tak"
  kill \$GAME_PID
  exit 1
fi
wait \$GAME_PID
echo "game exit status: \$?"
DRIVE
chmod +x "$work/drive.sh"

status=0
xvfb-run -a -s "-screen 0 1024x768x24" "$work/drive.sh" > "$work/drive.log" 2>&1 || status=$?
cat "$work/drive.log"
if [ "$status" -ne 0 ] || ! grep -q "game exit status: 0" "$work/drive.log"; then
  cat "$work/game.log"
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
