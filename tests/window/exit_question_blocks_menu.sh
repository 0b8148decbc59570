#!/usr/bin/env bash
# While the exit question is open, the menu takes no input: a hover and a click
# on "Nowa Gra" (left uncovered by the question) change no pixel on the screen.
# After "Nie" the same click opens the level selection, so the click was aimed right.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

status=0
drive_game "$1" <<'STEPS' || status=$?
click_opening menu.exit "$EXIT_QUESTION"  # Wyjście: the exit question
steady_shot "$WORK/block-1-question.png" 1024x768+0+0
click_on menu.new-game 1  # Nowa Gra, beside the question
screenshot "$WORK/block-2-after-click.png"
echo "changed while blocked: $(changed_pixels "$WORK/block-1-question.png" "$WORK/block-2-after-click.png" 1024x768+0+0)"
click_closing exit.no "$EXIT_QUESTION"  # Nie: the question itself still takes clicks
steady_shot "$WORK/block-3-menu.png" 1024x768+0+0
echo "menu after the question: $(changed_pixels "$WORK/block-1-question.png" "$WORK/block-3-menu.png" 1024x768+0+0)"
click_on menu.new-game  # Nowa Gra again, now the menu takes it
levels_shown() {
  screenshot "$WORK/block-4-levels.png"
  [ "$(changed_pixels "$WORK/block-3-menu.png" "$WORK/block-4-levels.png" 564x443+230+162)" -gt 1000 ]
}
wait_for levels_shown || true
echo "changed by the free click: $(changed_pixels "$WORK/block-3-menu.png" "$WORK/block-4-levels.png" 564x443+230+162)"
kill $GAME_PID
STEPS

cat "$WORK/drive.log"
blocked=$(reported "changed while blocked")
closed=$(reported "menu after the question")
free=$(reported "changed by the free click")
failed=0
[ "$blocked" = "0" ] || { echo "FAIL: the click beside the question changed $blocked pixels"; failed=1; }
[ "${closed:-0}" -gt 0 ] || { echo "FAIL: Nie did not close the question"; failed=1; }
[ "${free:-0}" -gt 1000 ] || { echo "FAIL: the same click without the question changed only ${free:-0} pixels"; failed=1; }
finish_test "$status" "$failed"
