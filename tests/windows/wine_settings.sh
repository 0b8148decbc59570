#!/usr/bin/env bash
# The Windows settings tool under Wine, by keyboard alone, in a copy of the
# installation: "Odtwarzane osobno", track 12 and effects on, "Zapisz", the
# message box confirmed, "Anuluj"; the window shows the tool's icon. Config.cfg must then hold exactly the
# bytes the Linux tool writes, and the tool must end with status 0. With
# TRVL_LINUX_BUILD (the Linux test build), the window is also compared with
# the headless render of the same state there.
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"

# Brak Muzyki, effects off, as the game writes it: every choice must change.
export START_CONFIG='1\r\n0\r\n0\r\n0\r\n0\r\n'
# Losowo, Odtwarzane osobno; the effects box up to Włączone; 1 becomes 12.
export CHOICES="key:Down key:Down key:Tab key:Up key:Tab key:End type:2"

status=0
drive_wine "$1" <<'STEPS' || status=$?
fail=0
cp -r "$DIST" "$WORK/install"
config=$WORK/install/DATA/Config.cfg
printf "$START_CONFIG" > "$config"
start_wine "$WORK/install" TrvlSettings.exe "$WORK/settings.log" "$WORK/install/DATA"
SETTINGS_PID=$PROGRAM_PID
check wait_window "Tramvel 2.0 - Settings"
echo "settings window: ${WW}x${WH}+$WX+$WY"
# The tool's window shows the tool's own icon, as the skin tool drew it.
check shows_icon "$(xdotool search --onlyvisible --name '^Tramvel 2.0 - Settings$' | head -1)" \
  "$TRVL_BUILD/icons/tramvel-settings"
echo "${WW}x${WH}+$WX+$WY" > "$WORK/geometry"
steady_shot "$WORK/wine-settings-1-open.png" "$(cat "$WORK/geometry")"
# shellcheck disable=SC2086
play_steps $CHOICES
steady_shot "$WORK/wine-settings-2-chosen.png" "$(cat "$WORK/geometry")"
xdotool key Return             # Zapisz, the default button
check wait_other_window "Tramvel 2.0 - Settings" "${WW}x${WH}"
xdotool key Return             # OK
check wait_other_gone "Tramvel 2.0 - Settings" "$(cut -d+ -f1 "$WORK/geometry")"
echo "written: $(od -An -c "$config" | tr -s ' ')"
xdotool key Escape             # Anuluj ends the tool
wait_exit "$SETTINGS_PID" || true
echo "tool exit status: $EXIT_STATUS"
STEPS

cat "$WORK/drive.log"
failed=0
fail() { echo "FAIL: $*"; failed=1; }
expected=$(printf '0\r\n0\r\n1\r\n12\r\n1' | od -An -c | tr -s ' ')
[ "$(reported written)" = "$expected" ] || fail "Config.cfg does not hold 0 0 1 12 1 without a final line end"
[ "$(reported "tool exit status")" = "0" ] || fail "Anuluj did not end the tool with status 0"
grep -q "^FAIL" "$WORK/drive.log" && failed=1

if [ -n "${TRVL_LINUX_BUILD:-}" ]; then
  twin=$WORK/twin
  cp -r "$1/DATA" "$twin"
  printf "$START_CONFIG" > "$twin/Config.cfg"
  # shellcheck disable=SC2086
  (cd "$twin" && "$TRVL_LINUX_BUILD/tests/settings_render" "$WORK/open.bmp" &&
    "$TRVL_LINUX_BUILD/tests/settings_render" "$WORK/chosen.bmp" $CHOICES)
  for state in open chosen; do
    shot=$(ls "$WORK"/wine-settings-?-$state.png 2>/dev/null) || { fail "no screenshot when $state"; continue; }
    # The client area: the render's size, at the bottom centre of the framed window.
    size=$(identify -format '%wx%h' "$WORK/$state.bmp")
    read -r ww wh <<< "$(identify -format '%w %h' "$shot")"
    read -r rw rh <<< "${size/x/ }"
    border=$(((ww - rw) / 2))
    convert "$shot" -crop "${size}+$border+$((wh - rh - border))" +repage "$WORK/client.png"
    # GDI's MS Sans Serif and Linux's metric twin shape their letters
    # differently: both pictures are blurred by two pixels first, so the
    # glyphs' shapes hardly count while a control or a text moved by three
    # pixels across (two down) does.
    convert "$WORK/client.png" -blur 0x2 "$WORK/client-blurred.png"
    convert "$WORK/$state.bmp" -blur 0x2 "$WORK/render-blurred.png"
    differ=$(compare -metric AE -fuzz 15% "$WORK/client-blurred.png" "$WORK/render-blurred.png" \
      "$WORK/wine-settings-$state-diff.png" 2>&1 || true)
    echo "settings window, $state: $differ pixels differ from the Linux headless render"
    [[ "$differ" =~ ^[0-9]+$ ]] && [ "$differ" -le 350 ] || fail "the window differs from its Linux render when $state"
  done
fi
if [ "$status" -ne 0 ] || [ "$failed" -ne 0 ]; then
  cat "$WORK/settings.log" 2>/dev/null || true
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
