#!/usr/bin/env bash
# Every program's windows show its icon: the window system's _NET_WM_ICON of
# the game's main window, the settings tool's and the installer's is, pixel
# for pixel, the 64-pixel drawing of the program's icon in build/icons. The
# exit question and the authors window are transient for the main window, so
# they take no task bar entry of their own.
set -euo pipefail
source "$(dirname "$0")/lib.bash"
export ICONS=${TRVL_BUILD:?}/icons

make_renders
status=0
drive_game "$1" <<'STEPS' || status=$?
fail=0
# The icon a window $1 carries and the picture $2, each as width, height and
# ARGB values, one a line.
window_icon() { xprop -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -s ', ' '\n\n'; }
picture_icon() {
  convert "$2" -format '%w\n%h\n' info:
  convert "$2" -depth 8 rgba:- | od -An -v -tu1 -w4 | awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'
}
shows_icon() { cmp -s <(window_icon "$1") <(picture_icon "$1" "$2"); }
window_of() { xdotool search --onlyvisible --name "^$1" | head -n 1; }
# A shown window of the process $1 (SDL names each window's process).
window_of_process() { xdotool search --onlyvisible --pid "$1" 2> /dev/null | head -n 1; }
shows_window() { [ -n "$(window_of_process "$1")" ]; }
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | grep -q "window id # $(printf '0x%x' "$2")$"; }

# The menu once loaded (the main window hides while the loading window shows).
check screen_matches_render "$WORK/icons-menu.png" "$MAIN_CROP" "$RENDERS/02-menu.bmp"
main=$(window_of "Tramvel 2.0$")
check shows_icon "$main" "$ICONS/tramvel-64.png"
click_opening menu.exit "$EXIT_QUESTION"
check transient_for "$(window_of "$EXIT_QUESTION")" "$main"
click_closing exit.no "$EXIT_QUESTION"
click_opening menu.authors "Autorzy"
check transient_for "$(window_of Autorzy)" "$main"
kill $GAME_PID

# The settings tool in a copy's DATA folder, and the installer in a copy of
# the stage (it opens its window before it looks at the package lists).
cp -r "$DIST" "$WORK/copy"
(cd "$WORK/copy/DATA" && ASAN_OPTIONS=detect_leaks=0 exec ../TrvlSettings) > "$WORK/settings.log" 2>&1 &
settings=$!
check wait_for shows_window $settings
check shows_icon "$(window_of_process $settings)" "$ICONS/tramvel-settings-64.png"
kill $settings
(cd "$WORK/copy" && XDG_DATA_HOME="$WORK/home" ASAN_OPTIONS=detect_leaks=0 exec ./TrvlSetup) > "$WORK/setup.log" 2>&1 &
setup=$!
check wait_for shows_window $setup
check shows_icon "$(window_of_process $setup)" "$ICONS/tramvel-setup-64.png"
kill $setup
if [ "$fail" -ne 0 ]; then
  cat "$WORK/settings.log" "$WORK/setup.log"
  for w in $(xdotool search --onlyvisible --name .); do echo "shown: $(xdotool getwindowname "$w")"; done
fi
echo "checks failed: $fail"
STEPS

cat "$WORK/drive.log"
failed=$(reported "checks failed")
finish_test "$status" "${failed:-1}"
