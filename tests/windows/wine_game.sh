#!/usr/bin/env bash
# The Windows game under Wine, as a player meets it: the main window shows at
# 564 x 443, centred; the intro's pictures play without sound; without a sound
# device (wave or MIDI) one message once the intro is over, owned by the game's
# window, says so and the game plays on; the menu looks as the Linux headless
# render; an easy round is
# played from the keyboard (Polish letters included), left through the
# question's "Tak", and a Polish name entered at the game's end lands in the
# prefix's user.reg under Software\ZEFT\2.0\1; the exit question's "Tak" ends
# the game with status 0.
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"

status=0
drive_wine "$1" <<'STEPS' || status=$?
fail=0
cp -r "$DIST" "$WORK/install"
forget_scores
start_wine "$WORK/install" Trvl2.exe "$WORK/game.log"
GAME_PID=$PROGRAM_PID
check wait_window "Tramvel 2.0" 564x443 > /dev/null
echo "main window at $WX,$WY, $WW x $WH"
check test "$WX,$WY" = "$WIN_X,$WIN_Y"

# The intro plays without sound: a moving picture, decoded by the game
# itself, covering the menu. Escape skips it, as a player does.
import -window root -crop "$MAIN_CROP" +repage "$WORK/wine-intro-1.png"
moved=0
for _ in $(seq 40); do
  import -window root -crop "$MAIN_CROP" +repage "$WORK/wine-intro-2.png"
  moved=$(changed_pixels "$WORK/wine-intro-1.png" "$WORK/wine-intro-2.png" "564x443+0+0")
  [ "$moved" -gt 20000 ] && break
  sleep 0.1
done
echo "pixels changed by the intro: $moved"
check test "$moved" -gt 20000
matches_reference "$WORK/wine-intro-2.png" "$REFERENCES/02-menu.png" > /dev/null &&
  { echo "FAIL: the intro does not cover the menu"; fail=1; }
xdotool key Escape
# No sound device: one message once the intro is over, answered with Enter;
# the game goes on.
check wait_log "$WORK/game.log" "no sound device\|no MIDI device"
check wait_other_window "Tramvel 2.0"
steady_shot "$WORK/wine-0-message.png" "${WW}x${WH}+$WX+$WY"
# The message is owned by the game's window: no task bar button of its own.
windows=$(probe windows)
echo "$windows"
check grep -q '^window "Tramvel 2.0" client=[0-9]*x[0-9]* owner="Tramvel 2.0" taskbar=0$' <<<"$windows"
xdotool key Return
check wait_other_gone "Tramvel 2.0"
check wait_reference "$WORK/wine-1-menu.png" "$REFERENCES/02-menu.png"

click_on menu.new-game 0.5
click_on levels.easy 0.8
steady_shot "$WORK/wine-2-level.png" "$MAIN_CROP"
# The vowels and J (every easy word has one of them inside), Polish ones too.
for letter in a e ę i j o u y ó; do xdotool type --delay 60 "$letter"; done
steady_shot "$WORK/wine-3-typed.png" "$MAIN_CROP"
# The letter boxes, in the window.
changed=$(changed_pixels "$WORK/wine-2-level.png" "$WORK/wine-3-typed.png" "240x70+$((400 - WIN_X))+$((195 - WIN_Y))")
echo "pixels changed in the letter boxes: $changed"
check test "${changed:-0}" -ge 40

click_on level.back 0.5   # the leave-game question
check wait_reference "$WORK/wine-4-question.png" "$REFERENCES/06-question-1.png"
click_window 105 228 0.8  # Tak: the name entry with the points so far
click_window 274 380 0.3  # into the name field
xdotool key ctrl+a BackSpace
xdotool type --delay 80 "Żaneta ółś"
xdotool key Return
# Back to the menu.
check wait_reference "$WORK/wine-5-menu-again.png" "$REFERENCES/02-menu.png"

# The score table, in the prefix's registry once Wine has written it out.
end_wine_registry() { WINEPREFIX=$TRVL_WINEPREFIX /usr/lib/wine/wineserver -w 2>/dev/null || true; }
click_opening menu.exit "$EXIT_QUESTION"
click_on exit.yes 0.1
wait_exit "$GAME_PID" || true
echo "game exit status: $EXIT_STATUS"
end_wine_registry
sed -n '/^\[Software\\\\ZEFT\\\\2.0\\\\1\]/,/^$/p' "$TRVL_WINEPREFIX/user.reg" > "$WORK/table.txt"
echo "table 1:"; cat "$WORK/table.txt"
echo "sound messages: $(grep -c "no sound device\|no MIDI device" "$WORK/game.log" || true)"
echo "screens failed: $fail"
STEPS

cat "$WORK/drive.log"
failed=0
grep -q "game exit status: 0" "$WORK/drive.log" || { echo "FAIL: the game did not end with status 0"; failed=1; }
grep -q "screens failed: 0" "$WORK/drive.log" || failed=1
grep -q "sound messages: 1$" "$WORK/drive.log" || { echo "FAIL: not exactly one message about the sound device"; failed=1; }
# Wine keeps user.reg in UTF-16 escapes: Ż is \x017b (four digits before a
# letter that could be one), ó \xf3, ł \x142, ś \x15b.
grep -qF '="\x017baneta \xf3\x142\x15b"' "$WORK/drive.log" ||
  { echo "FAIL: the name is not in Software\\ZEFT\\2.0\\1"; failed=1; }
finish_test "$status" "$failed"
