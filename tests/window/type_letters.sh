#!/usr/bin/env bash
# Drives the real game under Xvfb: from the menu through the reset dialog
# (opened and answered with Nie: the window that had the keyboard hides) into
# the easy level, then types vowels with xdotool and checks on screenshots that
# the letter boxes got filled, so the keyboard came back to the main window.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

drive_game "$1" <<'STEPS' || { cat "$WORK/drive.log"; exit 1; }
click_on menu.scores
click_opening scores.reset "$RESET_DIALOG"  # the dialog takes the keyboard
click_closing reset.no "$RESET_DIALOG"
click_on scores.back
click_on menu.new-game
click_on levels.easy 0.6
screenshot "$WORK/typed-before.png"
# The vowels and J: every easy word has one of them inside (OPCJE has only J),
# and nine misses cannot end a game.
for letter in a e ę i j o u y ó; do xdotool type --delay 60 "$letter"; done
# However late a busy machine draws them, the boxes fill.
boxes_filled() {
  screenshot "$WORK/typed-after.png"
  local c
  c=$(changed_pixels "$WORK/typed-before.png" "$WORK/typed-after.png" "$BOXES_CROP")
  [[ "$c" =~ ^[0-9]+$ ]] && [ "$c" -ge 40 ]
}
wait_for boxes_filled || true
kill $GAME_PID
STEPS

changed=$(changed_pixels "$WORK/typed-before.png" "$WORK/typed-after.png" "$BOXES_CROP")
echo "pixels changed in the letter boxes: $changed"
if ! [[ "$changed" =~ ^[0-9]+$ ]] || [ "$changed" -lt 40 ]; then
  echo "typing letters did not fill any box"
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
