#!/usr/bin/env bash
# Plays with the mouse alone: opens the on-screen keyboard of the easy level and
# clicks vowels on it; the boxes fill and the clicked letters leave the keyboard.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

drive_game "$1" <<'STEPS' || { cat "$WORK/drive.log"; exit 1; }
click_on menu.new-game
click_on levels.easy 0.6
click_on level.keyboard 1  # Klawiatura: the panel slides open
screenshot "$WORK/keyboard-open.png"
# The letters stand in a grid of five columns from window 37, 195, 24 pixels apart.
# A, E, Ę, I, J, O, Ó, U, Y (every easy word has one inside, OPCJE only J): row and column of each.
for cell in "0 0" "1 1" "1 2" "2 1" "2 2" "3 4" "4 0" "5 2" "6 1"; do
  set -- $cell
  click_window $((37 + 24 * $2)) $((195 + 24 * $1)) 0.2
done
sleep 0.5
screenshot "$WORK/keyboard-clicked.png"
kill $GAME_PID
STEPS

boxes=$(changed_pixels "$WORK/keyboard-open.png" "$WORK/keyboard-clicked.png" "$BOXES_CROP")
keys=$(changed_pixels "$WORK/keyboard-open.png" "$WORK/keyboard-clicked.png" "150x180+255+345")
echo "pixels changed in the letter boxes: $boxes, on the keyboard: $keys"
if ! [[ "$boxes" =~ ^[0-9]+$ && "$keys" =~ ^[0-9]+$ ]] || [ "$boxes" -lt 40 ] || [ "$keys" -lt 200 ]; then
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
