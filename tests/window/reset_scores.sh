#!/usr/bin/env bash
# The reset dialog in the real game: from the menu to the score screen, one
# arrow to the medium table, "Skasuj wyniki", Tak and OK. Only the medium
# table is reset in the registry file, and every state on the way looks as the
# headless render of the same state.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

make_renders
registry=$(mktemp)
trap 'rm -f "$registry"' EXIT
# Each level's table with a result of its own at the top.
{
  printf 'Windows Registry Editor Version 5.00\n'
  for level in 1 2 3; do
    printf '\n[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\%s]\n' "$level"
    printf '"1a"="Gracz%s"\n"1b"="50"\n' "$level"
    for place in 2 3 4 5 6; do printf '"%sa"="Anonim"\n"%sb"="%s"\n' "$place" "$place" $((7 - place + 1 - 1)); done
  done
} > "$registry"
export SCORES_FILE=$registry

status=0
drive_game "$1" <<'STEPS' || status=$?
fail=0
# The game reads the registry file afresh for every table it shows.
cp "$SCORES_FILE" "$WORK/install/home/tramvel/user.reg"
check screen_matches_render "$WORK/reset-1-menu.png" "$MAIN_CROP" "$RENDERS/02-menu.bmp"
click_on menu.scores
click_on scores.right-arrow  # the right arrow: the medium table
click_opening scores.reset "$RESET_DIALOG"  # Skasuj wyniki: the dialog, centred on the screen
check screen_matches_render "$WORK/reset-2-question.png" "334x151+345+308" "$RENDERS/12-reset-question.bmp"
click_on reset.yes 0.6
xdotool mousemove 270 542    # over the score screen's background
sleep 0.3
check screen_matches_render "$WORK/reset-3-notice.png" "334x151+345+308" "$RENDERS/14-reset-notice.bmp"
click_closing reset.ok "$RESET_DIALOG"
xdotool mousemove 270 542
sleep 0.3
check screen_matches_render "$WORK/reset-4-scores.png" "$MAIN_CROP" "$RENDERS/13-scores-medium-reset.bmp"
kill $GAME_PID
wait $GAME_PID 2>/dev/null || true
reg="$WORK/install/home/tramvel/user.reg"
tables=$(tr -d '\r' < "$reg")
for level in 1 3; do
  grep -q "\"1a\"=\"Gracz$level\"" <<< "$tables" || { echo "FAIL: table $level was changed"; fail=1; }
done
grep -q '"1a"="Gracz2"' <<< "$tables" && { echo "FAIL: the medium table was not reset"; fail=1; }
medium=$(awk '/\\2\.0\\2\]/{on=1; next} /^\[/{on=0} on' <<< "$tables")
expected=$(printf '"1a"="Anonim"\n"1b"="6"\n"2a"="Anonim"\n"2b"="5"\n"3a"="Anonim"\n"3b"="4"\n"4a"="Anonim"\n"4b"="3"\n"5a"="Anonim"\n"5b"="2"\n"6a"="Anonim"\n"6b"="1"')
[ "$(grep -v '^$' <<< "$medium")" = "$expected" ] || { echo "FAIL: medium table is"; echo "$medium"; fail=1; }
echo "checks failed: $fail"
STEPS

cat "$WORK/drive.log"
failed=$(reported "checks failed")
finish_test "$status" "${failed:-1}"
