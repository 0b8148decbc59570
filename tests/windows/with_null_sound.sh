#!/usr/bin/env bash
# Runs a command with a sound device for Wine (null_sound.bash), as SDL's
# dummy driver is one for the Linux tests: nothing is heard or recorded. The
# server ends with the command, whose exit status is handed back.
set -euo pipefail
source "$(dirname "$0")/null_sound.bash"
work=$(mktemp -d)
trap 'kill $NULL_SOUND_PID 2>/dev/null; wait $NULL_SOUND_PID 2>/dev/null; rm -rf "$work"' EXIT
start_null_sound "$work" tests || { echo "with_null_sound: the sound server does not answer" >&2; exit 1; }
status=0
"$@" || status=$?
exit "$status"
