# A sound device for Wine: a PulseAudio server of the caller's own in the
# folder $1, with one null sink named $2, which Wine's PulseAudio driver plays
# into; its monitor can be recorded. Sourced; sets PULSE_* for the programs
# started afterwards and NULL_SOUND_PID, the server to end. Fails when the
# server does not answer within half a minute.
start_null_sound() {
  mkdir -p "$1"
  export PULSE_RUNTIME_PATH=$1 PULSE_STATE_PATH=$1 PULSE_SERVER=unix:$1/native
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=file:"$1/pulse.log" \
    -L "module-native-protocol-unix socket=$1/native auth-anonymous=1" \
    -L "module-null-sink sink_name=$2 rate=44100 channels=2" > /dev/null 2>&1 &
  NULL_SOUND_PID=$!
  for _ in $(seq 300); do pactl info > /dev/null 2>&1 && return 0; sleep 0.1; done
  pactl info > /dev/null
}
