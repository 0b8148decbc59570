#!/usr/bin/env bash
# Drives the real game under Xvfb: from the menu into the easy level, then
# types vowels with xdotool and checks on screenshots that the letter boxes got filled.
set -euo pipefail
dist=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
keep=${TRVL_BUILD:-$work}/window-screens
trap 'mkdir -p "$keep"; cp "$work"/*.png "$keep"/ 2>/dev/null; rm -rf "$work"' EXIT

cat > "$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
set -euo pipefail
source "$here/lib.sh"
start_game "$dist" "$work/game.log"
click_window 488 45          # Nowa Gra
click_window 210 108 0.6     # Łatwy
screenshot "$work/typed-before.png"
# The vowels: every word has one inside, and eight misses cannot end a game.
for letter in a e ę i o u y ó; do xdotool type --delay 60 "\$letter"; done
sleep 1
screenshot "$work/typed-after.png"
kill \$GAME_PID
DRIVE
chmod +x "$work/drive.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/drive.sh" > "$work/drive.log" 2>&1 || { cat "$work/drive.log"; exit 1; }

source "$here/lib.sh"
changed=$(changed_pixels "$work/typed-before.png" "$work/typed-after.png" "$BOXES_CROP")
echo "pixels changed in the letter boxes: $changed"
if ! [[ "$changed" =~ ^[0-9]+$ ]] || [ "$changed" -lt 40 ]; then
  echo "typing letters did not fill any box"
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
