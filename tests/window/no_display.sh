#!/usr/bin/env bash
# Without a display (no window system, no driver asked for by name) the game
# says so and ends with a non-zero status at once, before it renames a picture
# or writes the registry.
set -euo pipefail
dist=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$dist" "$work/install"
before=$(cd "$work/install/DATA/images" && ls | sort | md5sum)
status=0
(cd "$work/install" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$work/home" \
  ASAN_OPTIONS=detect_leaks=0 timeout 20 ./Trvl2) > "$work/out.log" 2>&1 || status=$?
failed=0
check() { if ! eval "$2"; then echo "FAIL: $1"; failed=1; fi; }
check "non-zero status that is not the timeout's (got $status)" '[ "$status" -ne 0 ] && [ "$status" -ne 124 ]'
check "the message names the missing display" 'grep -q "Nie można otworzyć ekranu" "$work/out.log"'
check "no picture renamed" '[ "$(cd "$work/install/DATA/images" && ls | sort | md5sum)" = "$before" ]'
check "no registry written" '[ ! -e "$work/home" ]'
check "no lock left in DATA" '[ ! -e "$work/install/DATA/Trvl2.lock" ]'
cat "$work/out.log"
if [ "$failed" -ne 0 ]; then echo "0 passed, 1 failed"; exit 1; fi
echo "1 passed, 0 failed"
