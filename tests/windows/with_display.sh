#!/usr/bin/env bash
# Runs a command with an X server of its own for Wine to show windows on, for
# the test programs that make real windows; its exit status is handed back.
set -euo pipefail
source "$(dirname "$0")/../window/lib.bash"
xvfb_run -s "-screen 0 1024x768x24" "$@"
