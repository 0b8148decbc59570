#!/usr/bin/env bash
# The class library's gallery under Wine, driven as a user would (types a
# Polish name, tabs to the combo box and types a choice, spins the track up by
# key, ticks the box with Space, clicks the spin's up arrow). The window must
# take the steps; with TRVL_LINUX_BUILD it is also compared with the Linux
# headless render of the same steps, but for the folder and drive lists, which
# show each system's own drive C.
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"

export STEPS="type:Zażółć key:Tab type:Losowo key:Tab key:Up key:Up key:Up key:Tab key:space click:250,85"

status=0
drive_wine "$1" <<'STEPS' || status=$?
fail=0
start_wine "$DIST" ui_gallery.exe "$WORK/gallery.log" "$WORK"
GALLERY_PID=$PROGRAM_PID
check wait_window "Galeria kontrolek"
steady_shot "$WORK/wine-gallery-1-open.png" "${WW}x${WH}+$WX+$WY"
# shellcheck disable=SC2086
play_steps $STEPS
steady_shot "$WORK/wine-gallery-2-steps.png" "${WW}x${WH}+$WX+$WY"
echo "changed by the steps: $(compare -metric AE "$WORK/wine-gallery-1-open.png" "$WORK/wine-gallery-2-steps.png" null: 2>&1 || true)"
kill "$GALLERY_PID"
STEPS

cat "$WORK/drive.log"
failed=0
fail() { echo "FAIL: $*"; failed=1; }
grep -q "^FAIL" "$WORK/drive.log" && failed=1
changed=$(reported "changed by the steps")
[[ "$changed" =~ ^[0-9]+$ ]] && [ "$changed" -gt 500 ] || fail "the steps changed nothing in the window"

if [ -n "${TRVL_LINUX_BUILD:-}" ] && [ -f "$WORK/wine-gallery-2-steps.png" ]; then
  # shellcheck disable=SC2086
  (cd "$WORK" && "$TRVL_LINUX_BUILD/tests/ui_gallery_render" "$WORK/headless.bmp" $STEPS)
  size=$(identify -format '%wx%h' "$WORK/headless.bmp")
  shot_size=$(identify -format '%wx%h' "$WORK/wine-gallery-2-steps.png")
  [ "$size" = "$shot_size" ] || fail "the window is $shot_size, the Linux form $size"
  # Blurred by two pixels, as for the settings tool: letters' shapes hardly
  # count. The left part only: the folder lists show different drives.
  convert "$WORK/wine-gallery-2-steps.png" -crop 280x300+0+0 +repage -blur 0x2 "$WORK/shot-blurred.png"
  convert "$WORK/headless.bmp" -crop 280x300+0+0 +repage -blur 0x2 "$WORK/render-blurred.png"
  differ=$(compare -metric AE -fuzz 15% "$WORK/shot-blurred.png" "$WORK/render-blurred.png" \
    "$WORK/wine-gallery-diff.png" 2>&1 || true)
  echo "gallery: $differ pixels differ from the Linux headless render (controls on the left)"
  [[ "$differ" =~ ^[0-9]+$ ]] && [ "$differ" -le 350 ] || fail "the gallery differs from its Linux render"
fi
if [ "$status" -ne 0 ] || [ "$failed" -ne 0 ]; then
  cat "$WORK/gallery.log" 2>/dev/null || true
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
