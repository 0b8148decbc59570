#!/usr/bin/env bash
# Without a display (no window system, no driver asked for by name) the game
# says so and ends with a non-zero status at once, before it renames a picture
# or writes the registry.
set -euo pipefail
source "$(dirname "$0")/lib.bash"
dist=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$dist" "$work/install"
before=$(cd "$work/install/DATA/images" && ls | sort | md5sum)
status=0
(cd "$work/install" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$work/home" \
  ASAN_OPTIONS=detect_leaks=0 timeout 20 ./Trvl2) > "$work/out.log" 2>&1 || status=$?
fail=0
check test "$status" -ne 0 -a "$status" -ne 124  # failed, and not by the timeout
check grep -q "Nie można otworzyć ekranu" "$work/out.log"
check test "$(cd "$work/install/DATA/images" && ls | sort | md5sum)" = "$before"  # no picture renamed
check test ! -e "$work/home"  # no registry written
check test ! -e "$work/install/DATA/Trvl2.lock"
cat "$work/out.log"
if [ "$fail" -ne 0 ]; then echo "0 passed, 1 failed"; exit 1; fi
echo "1 passed, 0 failed"
