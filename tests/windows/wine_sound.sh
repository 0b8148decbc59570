#!/usr/bin/env bash
# The Windows game under Wine, given a sound device: a PulseAudio server of
# the test's own with a null sink, which Wine's PulseAudio driver plays into
# and whose monitor the test records. The intro's sound track is heard through
# the game's wave output, a hover over "Nowa Gra" sounds after the intro is
# skipped, and no message about a missing device shows. With the effects off
# the menu shows at once and nothing sounds. The music is off:
# Wine here has no MIDI synthesizer, so a track would only bring the one
# "no MIDI device" message (the media tests cover that path).
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"

status=0
drive_wine "$1" <<'STEPS' || status=$?
fail=0
check start_null_sound "$WORK/pulse" game
trap 'end_wine; kill $NULL_SOUND_PID $RECORDER_PID 2>/dev/null || true' EXIT
parec -d game.monitor --raw --format=s16le --rate=44100 --channels=2 > "$WORK/audio.raw" &
RECORDER_PID=$!

cp -r "$DIST" "$WORK/install"
# Music off, sounds on.
printf '1\r\n0\r\n0\r\n0\r\n1\r\n' > "$WORK/install/DATA/Config.cfg"
start_wine "$WORK/install" Trvl2.exe "$WORK/game.log"
GAME_PID=$PROGRAM_PID
check wait_window "Tramvel 2.0" 564x443 > /dev/null
# Waits (about twenty seconds at most: a fresh prefix and a busy machine
# start slowly) until the recording's last $2 bytes pass the check $1
# (is_loud, is_quiet).
wait_recent() {
  local from
  for _ in $(seq 100); do
    from=$(( $(audio_bytes) - $2 ))
    [ "$from" -gt 0 ] && "$1" "$from" && return 0
    sleep 0.2
  done
  return 1
}
# The intro's sound, half a second of it; then quiet once it is skipped.
check wait_recent is_loud 88200
xdotool key Escape
check wait_recent is_quiet 44100
before=$(audio_bytes)
xdotool mousemove 5 5
sleep 0.2
xdotool mousemove $((WIN_X + 488)) $((WIN_Y + 45))
hover=0
for _ in $(seq 50); do
  is_loud "$before" && { hover=1; break; }
  sleep 0.1
done
echo "hover heard: $hover"
check test "$hover" = 1
kill "$GAME_PID" 2>/dev/null || true
wait_exit "$GAME_PID" || true

# Effects off: the intro ends at once and nothing sounds; the menu shows.
printf '1\r\n0\r\n0\r\n0\r\n0\r\n' > "$WORK/install/DATA/Config.cfg"
xdotool mousemove 5 5
start_wine "$WORK/install" Trvl2.exe "$WORK/game-quiet.log"
GAME_PID=$PROGRAM_PID
check wait_window "Tramvel 2.0" 564x443 > /dev/null
check wait_reference "$WORK/wine-sound-effects-off.png" "$REFERENCES/02-menu.png"
from=$(audio_bytes)
sleep 2
check is_quiet "$from"
echo "device messages: $(cat "$WORK/game.log" "$WORK/game-quiet.log" | grep -c "no sound device\|no MIDI device" || true)"
echo "screens failed: $fail"
kill "$GAME_PID" 2>/dev/null || true
STEPS

cat "$WORK/drive.log"
failed=0
grep -q "screens failed: 0" "$WORK/drive.log" || failed=1
grep -q "device messages: 0$" "$WORK/drive.log" || { echo "FAIL: a message about the sound device showed"; failed=1; }
finish_test "$status" "$failed"
