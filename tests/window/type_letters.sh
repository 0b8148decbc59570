#!/usr/bin/env bash
# Drives the real game under Xvfb: types vowels with xdotool and checks on
# screenshots that the letter boxes got filled. Usage: type_letters.sh DIST_DIR
set -euo pipefail
dist=$1
work=$(mktemp -d)
# The screenshots stay beside the build for a look after the run.
keep=${TRVL_BUILD:-$work}/window-screens
trap 'mkdir -p "$keep"; cp "$work"/*.png "$keep"/ 2>/dev/null; rm -rf "$work"' EXIT

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
dist=$1 work=$2
cd "$dist"
ASAN_OPTIONS=detect_leaks=0 ./Trvl2 > "$work/game.log" 2>&1 &
game=$!
for _ in $(seq 50); do
  xdotool search --onlyvisible --name "^Tramvel 2.0$" > /dev/null 2>&1 && break
  sleep 0.2
done
win=$(xdotool search --onlyvisible --name "^Tramvel 2.0$" | head -1)
sleep 1
xdotool windowfocus --sync "$win" || true
import -window root "$work/before.png"
# Seven vowels: every word has one inside, and seven misses cannot end a game.
for letter in a e i o u y ó; do
  xdotool type --delay 60 "$letter"
done
sleep 1
import -window root "$work/after.png"
kill "$game"
wait "$game" || true
DRIVE
chmod +x "$work/drive.sh"

xvfb-run -a -s "-screen 0 1024x768x24" "$work/drive.sh" "$dist" "$work"

# The letter boxes lie at the top centre of the 564 x 443 window centred on the screen.
crop="240x70+400+195"
convert "$work/before.png" -crop "$crop" +repage "$work/before-boxes.png"
convert "$work/after.png" -crop "$crop" +repage "$work/after-boxes.png"
changed=$(compare -metric AE "$work/before-boxes.png" "$work/after-boxes.png" null: 2>&1 || true)
echo "pixels changed in the letter boxes: $changed"
if ! [[ "$changed" =~ ^[0-9]+$ ]] || [ "$changed" -lt 40 ]; then
  echo "FAIL: typing letters did not fill any box"
  cat "$work/game.log"
  exit 1
fi
# Nothing went wrong on the way.
if grep -q "ERROR\|runtime error" "$work/game.log"; then
  cat "$work/game.log"
  exit 1
fi
echo "1 passed, 0 failed"
