#!/usr/bin/env bash
# The programs under a file size limit (prlimit --fsize), as a session's quota
# sets one: a write past it must fail like a full disk, never kill the
# program with SIGXFSZ. The installer, mid-copy, says the file is too large
# for the target disk, leaves no temporary file and goes on running; the
# game's first start, whose score tables do not fit, says so once, leaves no
# temporary file of the registry and puts every picture back under its
# disguised name.
set -euo pipefail
source "$(dirname "$0")/lib.bash"
dist=$(cd "$1" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

cat > "$WORK/drive.sh" <<'STEPS'
#!/usr/bin/env bash
set -euo pipefail
dist=$1 WORK=$2 lib=$3
source "$lib"
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
fail=0
# The temporary files a writer leaves beside its target when it is killed.
temporaries() { find "$1" -name '*.tmp-*' | sort; }
# The boxes a program showed: each prints "title: text" to standard error.
boxes() { grep -c "^$2: " "$1" || true; }
# Answers the box (OK is its default button) of the newest window titled $1.
answer_box() {
  local box
  wait_for window_centred "$1" || { echo "FAIL: no box \"$1\""; return 1; }
  box=$(xdotool search --onlyvisible --name "^$1\$" | tail -1)
  xdotool windowactivate --sync "$box" 2> /dev/null || xdotool windowfocus --sync "$box"
  xdotool key --clearmodifiers Return
}
# Ends program $1 as the session does; its status must be its own, not a signal's.
end_program() {
  kill -TERM "$1"
  wait_for process_ended "$1" || { echo "FAIL: $2 does not end"; kill -9 "$1"; }
  local s=0
  wait "$1" || s=$?
  echo "$2 exit status $s"
  check test "$s" -lt 128
}

# --- The installer: the second of three files is larger than the limit.
export XDG_DATA_HOME="$WORK/setup-home" HOME="$WORK/setup-home"
package="$XDG_DATA_HOME/tramvel/drive_c/Trvl2"
target="$XDG_DATA_HOME/tramvel/drive_c/Program Files/Tramvel 2.0"
mkdir -p "$package/Dane"
echo small > "$package/Dane/a.txt"
head -c 600000 /dev/zero > "$package/Dane/big.bin"
echo small > "$package/Dane/c.txt"
printf 'Dane\\a.txt\r\nDane\\big.bin\r\nDane\\c.txt\r\n' > "$package/Pliki.txt"
printf 'a.txt\r\nDATA\\big.bin\r\nc.txt\r\n' > "$package/PlikiToCopy.txt"
printf '' > "$package/PlikiToDelete.txt"
(cd "$package" && exec prlimit --fsize=500000 -- "$dist/TrvlSetup") > "$WORK/setup.log" 2>&1 &
setup=$!
wait_for window_centred "Tramvel 2.0 - instalator" || { echo "FAIL: no installer window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^Tramvel 2.0 - instalator$' | head -1)")"
WX=$X WY=$Y
for page in 1 2 3; do click_on setup.next 0.5; done
wait_for grep -q "dla dysku docelowego" "$WORK/setup.log" || echo "FAIL: no message that the file is too large"
check kill -0 "$setup"
check test "$(boxes "$WORK/setup.log" "Tramvel 2 - Instalator")" -eq 1
check test -z "$(temporaries "$target")"
check test -f "$target/a.txt"
check test ! -e "$target/DATA/big.bin"
answer_box "Tramvel 2 - Instalator"
end_program "$setup" "the installer"

# --- The game's first start: no score tables yet, and they do not fit.
install="$WORK/install"
cp -r "$dist" "$install"
export XDG_DATA_HOME="$install/home" HOME="$install/home"
(cd "$install" && exec prlimit --fsize=300 -- ./Trvl2) > "$WORK/game.log" 2>&1 &
game=$!
wait_for grep -q "Powód: plik przekroczyłby dopuszczalny rozmiar" "$WORK/game.log" ||
  echo "FAIL: no message that the score tables do not fit"
check kill -0 "$game"
answer_box "Tramvel 2.0"
# The loading goes on after the box and disguises the pictures again.
wait_for window_shown "Tramvel 2.0" || echo "FAIL: no main window"
pictures_disguised() { ! ls "$install/DATA/images" | grep -qvE '\.(dje|djs)$'; }
check wait_for pictures_disguised
end_program "$game" "the game"
check pictures_disguised
check test -z "$(temporaries "$install")"
check test "$(boxes "$WORK/game.log" "Tramvel 2.0")" -eq 1
[ "$fail" -eq 0 ] || { cat "$WORK/setup.log" "$WORK/game.log"; exit 1; }
echo PASS
STEPS
chmod +x "$WORK/drive.sh"

status=0
xvfb_run -s "-screen 0 1024x768x24" "$WORK/drive.sh" "$dist" "$WORK" "$WINDOW_LIB" > "$WORK/drive.log" 2>&1 || status=$?
cat "$WORK/drive.log"
if [ "$status" -ne 0 ] || ! grep -qx PASS "$WORK/drive.log"; then
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
