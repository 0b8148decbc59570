#!/usr/bin/env bash
# A player's whole visit: the menu's "Nowa Gra", the easy level, a typed letter,
# back to the menu through the question and the level selection, and out
# through the exit question's "Tak". The game must end by itself with status 0.
# Every screen on the way whose look does not depend on the word drawn looks
# as the headless render of the same state.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

make_renders
status=0
drive_game "$1" <<'STEPS' || status=$?
fail=0
check screen_matches_render "$WORK/exit-1-menu.png" "$MAIN_CROP" "$RENDERS/02-menu.bmp"
click_on menu.new-game
check screen_matches_render "$WORK/exit-2-levels.png" "$MAIN_CROP" "$RENDERS/03-level-selection.bmp"
click_on levels.easy
xdotool type --delay 80 e
sleep 0.5
screenshot "$WORK/exit-3-level.png"
click_on level.back  # Powrót: the question
check screen_matches_render "$WORK/exit-4-question.png" "$MAIN_CROP" "$RENDERS/06-question-1.bmp"
click_on question.background 0.1  # over the question's background
click_on question.no  # Nie: back to the level selection
click_on levels.back  # Powrót: the menu
click_opening menu.exit "$EXIT_QUESTION"  # Wyjście: the exit question
# The exit question, centred on the screen, before its answer.
check screen_matches_render "$WORK/exit-5-question.png" "352x169+336+299" "$RENDERS/11-exit.bmp"
echo "screens failed: $fail"
click_on exit.yes 0.1
if ! wait_for process_ended $GAME_PID; then
  echo "FAIL: the game is still running after Tak"
  kill $GAME_PID
  exit 1
fi
wait $GAME_PID
echo "game exit status: $?"
STEPS

cat "$WORK/drive.log"
if [ "$status" -ne 0 ] || ! grep -q "game exit status: 0" "$WORK/drive.log" ||
  ! grep -q "screens failed: 0" "$WORK/drive.log"; then
  cat "$WORK/game.log"
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
