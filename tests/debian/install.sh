#!/usr/bin/env bash
# Installs the Debian package $1 (as root, as CI runs), plays the system game
# as a player whose HOME is fresh: its menu looks as the headless render of the
# test build TRVL_BUILD, "Brak Muzyki" + OK writes the player's own settings,
# and the game ends; a second player still gets the stock settings; no file of
# the package below /usr changed; dpkg --purge leaves no packaged path behind.
# The package is purged in any case, so a failing test never leaves it installed.
set -euo pipefail
source "$(dirname "$0")/../window/lib.bash"
deb=$(realpath "$1")
[[ $(id -u) -eq 0 ]] || { echo "install.sh installs a package: run it as root" >&2; exit 1; }
if dpkg-query -W -f='${Status}' tramvel 2> /dev/null | grep -q installed; then
  echo "tramvel is installed already: the test would remove it" >&2
  exit 1
fi
top=$(mktemp -d)
chmod 755 "$top"
trap 'dpkg --purge tramvel > /dev/null 2>&1 || true; rm -rf "$top"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }

dpkg -i "$deb" > /dev/null
dpkg -L tramvel > "$top/paths"
packaged_sums() {
  local p
  while IFS= read -r p; do
    if [[ -f $p && ! -L $p ]]; then sha256sum "$p"; fi
  done < "$top/paths"
}
packaged_sums > "$top/before"

make_renders
# A player's visit, with a HOME of its own and no XDG_DATA_HOME.
export PLAYER_HOME=$top/player1
mkdir "$PLAYER_HOME"
status=0
drive_steps "$top" 'env -u XDG_DATA_HOME HOME="$PLAYER_HOME" ASAN_OPTIONS=detect_leaks=0 /usr/games/tramvel > "$WORK/game.log" 2>&1 &
GAME_PID=$!
wait_for window_shown "Tramvel 2.0"
sleep 0.5
xdotool key Escape' <<'STEPS' || status=$?
fail=0
own=$PLAYER_HOME/.local/share/tramvel/game/DATA
check screen_matches_render "$WORK/deb-1-menu.png" "$MAIN_CROP" "$RENDERS/02-menu.bmp"
click_on menu.options
click_on options.no-music
click_on options.ok 1
printf '1\r\n0\r\n0\r\n0\r\n1\r\n' > "$WORK/no-music.cfg"
check wait_for cmp -s "$own/Config.cfg" "$WORK/no-music.cfg"
click_opening menu.exit "$EXIT_QUESTION"
click_on exit.yes 0.1
check wait_for process_ended $GAME_PID
echo "steps failed: $fail"
STEPS
# The drive set a trap of its own for its folder: purge in any case again.
trap 'rm -rf "$WORK"; dpkg --purge tramvel > /dev/null 2>&1 || true; rm -rf "$top"' EXIT
cat "$WORK/drive.log"
grep -q "steps failed: 0" "$WORK/drive.log" && [[ $status -eq 0 ]] || { cat "$WORK/game.log"; fail "the player's visit"; }

# The second player (here through XDG_DATA_HOME): the settings tool's launcher
# makes the copy, with the stock settings, before the tool looks for a display.
mkdir "$top/player2"
HOME=$top/player2 XDG_DATA_HOME=$top/player2/data DISPLAY= /usr/games/tramvel-settings > "$top/settings.log" 2>&1 || true
cmp -s /usr/share/games/tramvel/DATA/Config.cfg "$top/player2/data/tramvel/game/DATA/Config.cfg" ||
  fail "the second player does not get the stock settings"
cmp -s "$top/before" <(packaged_sums) || fail "files below /usr changed: $(diff "$top/before" <(packaged_sums) | head -5)"

dpkg --purge tramvel > /dev/null
left=$(while IFS= read -r p; do if [[ -e $p && ! -d $p ]]; then echo "$p"; fi; done < "$top/paths")
[[ -z $left ]] || fail "the purge left $left"
echo "install test checks failed: $failed"
[[ $failed -eq 0 ]]
