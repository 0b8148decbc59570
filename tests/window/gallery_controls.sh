#!/usr/bin/env bash
# Drives the ui gallery under Xvfb as a user would (types a name, tabs to the
# combo box and types a choice, spins the track up by key, ticks the box with
# Space, clicks the spin's up arrow) and compares its window, pixel for pixel,
# with the headless rendering of the same steps.
set -euo pipefail
source "$(dirname "$0")/lib.bash"
DIST=$1
BUILD=${TRVL_BUILD:?}
WORK=$(mktemp -d)
KEEP=$BUILD/window-screens
trap 'mkdir -p "$KEEP"; cp "$WORK"/*.png "$KEEP"/ 2>/dev/null; rm -rf "$WORK"' EXIT

# The same folder tree for both runs: drive C of a private prefix.
export XDG_DATA_HOME=$WORK/home
mkdir -p "$XDG_DATA_HOME/tramvel/drive_c/Gry" "$XDG_DATA_HOME/tramvel/drive_c/Program Files/Tramvel 2.0" \
  "$XDG_DATA_HOME/tramvel/drive_c/Windows"
export ASAN_OPTIONS=detect_leaks=0

STEPS=(type:Zażółć key:Tab type:Losowo key:Tab key:Up key:Up key:Up key:Tab key:space click:250,85)

# The headless rendering of the same steps: what the window must come to show.
"$BUILD/tests/ui_gallery_render" "$WORK/headless.bmp" "${STEPS[@]}"
convert "$WORK/headless.bmp" "$WORK/gallery-headless.png"

# After the steps the window is looked at until it shows the rendering, or for
# a minute at most: a busy machine may take its time over the last step.
cat > "$WORK/drive.sh" <<DRIVE
#!/usr/bin/env bash
set -euo pipefail
source "$(dirname "$0")/lib.bash"
"$DIST/ui_gallery" > "$WORK/gallery.log" 2>&1 &
PID=\$!
for _ in \$(seq 100); do
  WID=\$(xdotool search --onlyvisible --name "^Galeria kontrolek\$" 2>/dev/null | head -1) && [ -n "\$WID" ] && break
  sleep 0.2
done
sleep 0.5
eval "\$(xdotool getwindowgeometry --shell "\$WID")"
WX=\$X WY=\$Y play_steps ${STEPS[*]@Q}
end=\$((SECONDS + 60))
while :; do
  eval "\$(xdotool getwindowgeometry --shell "\$WID")"
  echo "\$X \$Y \$WIDTH \$HEIGHT" > "$WORK/geometry"
  import -window root "$WORK/screen.png"
  convert "$WORK/screen.png" -crop "\${WIDTH}x\$HEIGHT+\$X+\$Y" +repage "$WORK/gallery-window.png"
  differ=\$(compare -metric AE "$WORK/gallery-window.png" "$WORK/gallery-headless.png" null: 2>&1 || true)
  [ "\$differ" = 0 ] || [ \$SECONDS -ge \$end ] && break
  sleep 0.2
done
kill \$PID
DRIVE
chmod +x "$WORK/drive.sh"
xvfb_run -s "-screen 0 1024x768x24" "$WORK/drive.sh" > "$WORK/drive.log" 2>&1 || { cat "$WORK/drive.log"; exit 1; }

read -r X Y W H < "$WORK/geometry"
echo "gallery window at $X,$Y size ${W}x$H"

size=$(identify -format "%wx%h" "$WORK/gallery-headless.png")
if [ "$size" != "${W}x$H" ]; then
  echo "the window is ${W}x$H, the headless form $size"
  echo "0 passed, 1 failed"
  exit 1
fi
differ=$(compare -metric AE "$WORK/gallery-window.png" "$WORK/gallery-headless.png" "$WORK/gallery-diff.png" 2>&1 || true)
echo "pixels that differ from the headless render: $differ"
if [ "$differ" != "0" ]; then
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
