#!/usr/bin/env bash
# The settings tool under Xvfb, by keyboard alone, in a copy of the
# installation: "Odtwarzane osobno", track 12 and effects on, "Zapisz", the
# message box confirmed, "Anuluj". Its window must match its headless render
# when it opens and after the choices; the file must hold exactly the tool's
# bytes; and the game started from that folder must show the same options as
# with the game's own file for those settings.
set -euo pipefail
source "$(dirname "$0")/lib.bash"
BUILD=${TRVL_BUILD:?}

# Brak Muzyki, effects off, as the game writes it: every choice must change.
export START_CONFIG='1\r\n0\r\n0\r\n0\r\n0\r\n'
# Losowo, Odtwarzane osobno; the effects box up to Włączone; 1 becomes 12.
export CHOICES="key:Down key:Down key:Tab key:Up key:Tab key:End type:2"

status=0
drive_steps "$1" 'cp -r "$DIST" "$WORK/install"' <<'STEPS' || status=$?
data=$WORK/install/DATA
config=$data/Config.cfg

# The tool's window, its screen rectangle as WxH+X+Y.
settings_window() {
  local id
  id=$(xdotool search --onlyvisible --name "^Tramvel 2.0 - Settings$" | head -1)
  [ -n "$id" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}

# The game's options screen, opened from the menu, as a screenshot $1 taken
# once two in a row agree (a busy machine may still be drawing).
shoot_options() {
  launch_game "$WORK/install" "$WORK/game.log"
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^Tramvel 2.0$" > /dev/null 2>&1 && break
    sleep 0.2
  done
  click_on menu.options 0.8
  local previous=$WORK/previous.png
  import -window root -crop 564x443+$WIN_X+$WIN_Y +repage "$previous"
  for _ in $(seq 20); do
    sleep 0.3
    import -window root -crop 564x443+$WIN_X+$WIN_Y +repage "$1"
    [ "$(compare -metric AE "$previous" "$1" null: 2>&1 || true)" = "0" ] && break
    cp "$1" "$previous"
  done
  rm -f "$previous"
  kill $GAME_PID
  wait $GAME_PID 2>/dev/null || true
}

printf "$START_CONFIG" > "$config"
(cd "$data" && XDG_DATA_HOME="$WORK/install/home" ASAN_OPTIONS=detect_leaks=0 exec ../TrvlSettings) \
  > "$WORK/settings.log" 2>&1 &
SETTINGS_PID=$!
for _ in $(seq 200); do settings_window > /dev/null && break; sleep 0.2; done
sleep 0.5
settings_window > "$WORK/geometry"
# Taken once two in a row agree: a busy machine may still be drawing.
for _ in $(seq 20); do
  import -window root -crop "$(cat "$WORK/geometry")" +repage "$WORK/settings-1-open.png"
  sleep 0.3
  import -window root -crop "$(cat "$WORK/geometry")" +repage "$WORK/again.png"
  [ "$(compare -metric AE "$WORK/settings-1-open.png" "$WORK/again.png" null: 2>&1 || true)" = "0" ] && break
done
rm -f "$WORK/again.png"

# shellcheck disable=SC2086
play_steps $CHOICES
sleep 0.3
import -window root -crop "$(cat "$WORK/geometry")" +repage "$WORK/settings-2-chosen.png"
xdotool key Return             # Zapisz, the default button
sleep 0.8
screenshot "$WORK/settings-3-message.png"
xdotool key Return             # OK
sleep 0.3
echo "written: $(od -An -c "$config" | tr -s ' ')"
xdotool key Escape             # Anuluj ends the tool
for _ in $(seq 50); do kill -0 $SETTINGS_PID 2>/dev/null || break; sleep 0.1; done
if kill -0 $SETTINGS_PID 2>/dev/null; then
  echo "FAIL: the tool is still running after Escape"
  kill $SETTINGS_PID
else
  wait $SETTINGS_PID && echo "tool exit status: 0"
fi
cp "$config" "$WORK/tool.cfg"

# The game on the tool's file, on its own file for the same settings, and on
# the installation's file (random music).
shoot_options "$WORK/options-tool.png"
printf '0\r\n0\r\n1\r\n12\r\n1\r\n' > "$config"
shoot_options "$WORK/options-game.png"
printf '0\r\n1\r\n0\r\n0\r\n1\r\n' > "$config"
shoot_options "$WORK/options-random.png"
cp "$WORK/tool.cfg" "$config"
STEPS

cat "$WORK/drive.log"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The headless twin in a DATA folder of its own that starts the same way.
twin=$WORK/twin
cp -r "$1/DATA" "$twin"
printf "$START_CONFIG" > "$twin/Config.cfg"
# shellcheck disable=SC2086
(cd "$twin" && "$BUILD/tests/settings_render" "$WORK/open.bmp" &&
  "$BUILD/tests/settings_render" "$WORK/chosen.bmp" $CHOICES)
for state in open chosen; do
  shot=$(ls "$WORK"/settings-?-$state.png 2>/dev/null) || { fail "no screenshot of the window when $state"; continue; }
  convert "$WORK/$state.bmp" "$WORK/settings-$state-headless.png"
  differ=$(compare -metric AE "$shot" "$WORK/settings-$state-headless.png" "$WORK/settings-$state-diff.png" 2>&1 || true)
  echo "settings window, $state: $differ pixels differ from the headless render"
  [ "$differ" = "0" ] || fail "the window differs from its headless render when $state"
done

expected=$(printf '0\r\n0\r\n1\r\n12\r\n1' | od -An -c | tr -s ' ')
[ "$(reported written)" = "$expected" ] || fail "Config.cfg does not hold 0 0 1 12 1 without a final line end"
[ "$(reported "tool exit status")" = "0" ] || fail "Anuluj did not end the tool with status 0"

same=$(compare -metric AE "$WORK/options-tool.png" "$WORK/options-game.png" null: 2>&1 || true)
other=$(compare -metric AE "$WORK/options-tool.png" "$WORK/options-random.png" null: 2>&1 || true)
echo "options pixels differing from the game's own file: $same, from random music: $other"
[ "$same" = "0" ] || fail "the game shows the tool's file differently from its own"
[[ "$other" =~ ^[0-9]+$ ]] && [ "$other" -gt 500 ] || fail "the options screen does not show the chosen track"

[ "$failed" -eq 0 ] || cat "$WORK/settings.log" 2>/dev/null || true
finish_test "$status" "$failed"
