#!/usr/bin/env bash
# The way a player installs and removes the game, on a fresh prefix: the
# package from scripts/package, the installer's wizard (Dalej three times, the
# copying, Zakończ with both boxes ticked), the game starting from the installed
# folder with its menu, then the uninstaller from the installation folder
# (Dalej, Zakończ). Screens of every page are kept in window-screens/; the
# pages whose content does not change with time are compared with the headless
# rendering of the same page, pixel for pixel.
set -euo pipefail
source "$(dirname "$0")/lib.bash"
dist=$(cd "$1" && pwd)
source_dir=${TRVL_SOURCE:?}
WORK=$(mktemp -d)
KEEP=${TRVL_BUILD:-$WORK}/window-screens
trap 'mkdir -p "$KEEP"; cp "$WORK"/setup-*.png "$KEEP"/ 2>/dev/null; rm -rf "$WORK"' EXIT

# The headless renders of the same pages, from the setup windows' tests.
build=${TRVL_BUILD:?}
"$build/tests/setup_ui_tests" --gtest_filter='InstallerWindows.StartsOnTheWelcome*:InstallerWindows.CopiesOneFile*:UninstallerWindow.*' \
  > "$WORK/renders.log" 2>&1 || { cat "$WORK/renders.log"; exit 1; }

cat > "$WORK/drive.sh" <<'STEPS'
#!/usr/bin/env bash
set -euo pipefail
dist=$1 WORK=$2 source_dir=$3 renders=$4
source "$source_dir/tests/window/lib.bash"
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/.local/share" XDG_CONFIG_HOME="$WORK/home/.config"
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
prefix="$XDG_DATA_HOME/tramvel"
installed="$prefix/drive_c/Program Files/Tramvel 2.0"
key='[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Tramvel 2]'
fail() { echo "FAIL: $*"; exit 1; }

# Waits for a visible window whose title matches the pattern; sets WX, WY to its place.
wait_window() {
  local id=
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [[ -n $id ]] && break
    sleep 0.2
  done
  if [[ -z $id ]]; then
    shot missing-window
    for w in $(xdotool search --name . 2>/dev/null); do echo "window: $(xdotool getwindowname "$w")"; done
    fail "no window '$1'"
  fi
  eval "$(xdotool getwindowgeometry --shell "$id")"
  WX=$X WY=$Y WID=$id
  # Clicks wait until the window has been drawn and stands still.
  steady_shot "$WORK/steady.png" "${WIDTH}x${HEIGHT}+$X+$Y"
}
shot() { import -window root "$WORK/setup-$1.png"; }
# The window's client area on screen against the headless render of the page,
# shot again for up to about fifteen seconds while a busy machine draws it.
same_as_render() {
  local differing
  for _ in $(seq 50); do
    shot "$1"
    convert "$WORK/setup-$1.png" -crop "600x435+$WX+$WY" +repage "$WORK/crop.png"
    differing=$(compare -metric AE "$WORK/crop.png" "$renders/setup-$1.bmp" null: 2>&1 || true)
    [[ $differing == 0 ]] && return 0
    sleep 0.3
  done
  fail "page $1 differs from its headless render in $differing pixels"
}
wait_gone() { wait_for process_ended "$1"; }

# The package is made of the build's stage, beside dist/, as scripts/package makes it.
cp -r "$(dirname "$dist")/stage" "$WORK/stage"
"$source_dir/scripts/package" --stage "$WORK/stage" > "$WORK/package.txt"
start=$(grep ' && ./TrvlSetup$' "$WORK/package.txt")
package="$prefix/drive_c/Trvl2"
iconv -f CP1250 -t UTF-8 "$package/Dane/Files.uni" | tr -d '\r' | tr '\\' / > "$WORK/files.txt"

# The installer, started as the package says.
(eval "${start%% && *}" && exec ./TrvlSetup) > "$WORK/setup.log" 2>&1 &
setup_pid=$!
wait_window "^Tramvel 2.0 - instalator$"
same_as_render 1-welcome
click_on setup.next 0.5  # Dalej: the folder page
shot 2-folder
click_on setup.browse 1  # Przeglądaj: the folder browser
wait_window "^Wybierz folder$"
shot 3-browser
click_on browser.cancel 0.5
wait_window "^Tramvel 2.0 - instalator$"
click_on setup.next 0.5  # Dalej: the ready page
same_as_render 4-ready
click_on setup.finish 0.5  # Zakończ: the quit question
wait_window " pewny"
shot 5-question
click_on setup-question.no 0.5
wait_window "^Tramvel 2.0 - instalator$"
click_on setup.next 0.6  # Dalej: copying starts
shot 6-copying
for _ in $(seq 300); do grep -qF "$key" "$prefix/system.reg" 2>/dev/null && break; sleep 0.1; done
same_as_render 7-finish
grep -qF "$key" "$prefix/system.reg" || fail "no uninstall entry"
grep -qF '"UninstallString"="C:\\Program Files\\Tramvel 2.0\\Uninstall"' "$prefix/system.reg" || fail "wrong UninstallString"
grep -qF '"Source"="C:\\Program Files\\Tramvel 2.0\\"' "$prefix/system.reg" || fail "wrong Source"
grep -qF '"Install"=dword:00000001' "$prefix/system.reg" || fail "no Install value"
while read -r file; do [[ -f $installed/$file ]] || fail "$file was not installed"; done < "$WORK/files.txt"
[[ ! -e $package/Dane && ! -e $package/Pliki.txt && ! -e $package/TrvlSetup ]] || fail "the package was not removed"

click_on setup.finish 1  # Zakończ: shortcut, game, end
wait_gone "$setup_pid" || fail "the installer did not end"
launcher="$HOME/Desktop/Tramvel 2.0.desktop"
[[ -x $launcher ]] || fail "no executable desktop launcher"
grep -qxF "Path=$installed" "$launcher" || fail "the launcher does not start in the installed folder"
[[ -f $XDG_DATA_HOME/applications/tramvel2.desktop ]] || fail "no applications-menu entry"

# The game, started by the installer from the installed folder, shows its menu.
wait_window "^Tramvel 2.0$"
game_pid=$(xdotool getwindowpid "$WID")
wait_for grep -qF 'Software\ZEFT\2.0\1]' "$prefix/user.reg" || fail "the game made no score tables"
shot 8-game
[[ $(readlink "/proc/$game_pid/cwd") == "$installed" ]] || fail "the game runs in $(readlink "/proc/$game_pid/cwd")"
[[ $(readlink "/proc/$game_pid/exe") == "$installed/Trvl2" ]] || fail "the game is not the installed one"
kill "$game_pid"
wait_gone "$game_pid" || fail "the game did not end"
grep -qF 'Software\ZEFT\2.0\1]' "$prefix/user.reg" || fail "the game made no score tables"
cp "$prefix/user.reg" "$WORK/user.reg.before"

# The uninstaller, started from the installation folder.
(cd "$installed" && exec ./Uninstall) > "$WORK/uninstall.log" 2>&1 &
uninstall_pid=$!
wait_window "^Tramvel 2.0 - instalator$"
same_as_render 9-uninstall-welcome
click_on setup.next 0.2
shot 10-uninstall-removing
for _ in $(seq 300); do [[ -e $installed/DATA ]] || break; sleep 0.1; done
same_as_render 11-uninstall-done
click_on setup.finish 1
wait_gone "$uninstall_pid" || fail "the uninstaller did not end"

while read -r file; do [[ ! -e $installed/$file ]] || fail "$file is still installed"; done < "$WORK/files.txt"
[[ ! -e $installed/DATA ]] || fail "the data folder is still there"
[[ -x $installed/Uninstall && -f $installed/Files.uni ]] || fail "the uninstaller and its list are gone: a stopped removal could not be run again"
[[ ! -e $package ]] || fail "the emptied package folder is still there"
[[ ! -e $launcher ]] || fail "the desktop launcher is still there"
[[ ! -e $XDG_DATA_HOME/applications/tramvel2.desktop ]] || fail "the menu entry is still there"
! grep -qF "$key" "$prefix/system.reg" || fail "the uninstall entry is still there"
cmp -s "$prefix/user.reg" "$WORK/user.reg.before" || fail "the score tables changed"
echo PASS
STEPS
chmod +x "$WORK/drive.sh"

status=0
xvfb_run -s "-screen 0 1024x768x24" "$WORK/drive.sh" "$dist" "$WORK" "$source_dir" "$build/screens" > "$WORK/drive.log" 2>&1 || status=$?
cat "$WORK/drive.log"
if [[ $status -ne 0 ]] || ! grep -qx PASS "$WORK/drive.log"; then
  for log in setup uninstall; do [[ -f $WORK/$log.log ]] && { echo "--- $log.log"; cat "$WORK/$log.log"; }; done
  exit 1
fi
