#!/usr/bin/env bash
# SIGTERM and SIGINT end the game as the exit question does: status 0, every
# picture under its stored name, the registry whole. Once with the menu up,
# once in the middle of loading (the game is stopped while the pictures carry
# their working names, then signalled). A SIGINT ignored when the game starts
# stays ignored.
set -euo pipefail
source "$(dirname "$0")/lib.bash"

status=0
drive_game "$1" <<'STEPS' || status=$?
install="$WORK/install"
disguised() { ! ls "$install/DATA/images" | grep -qvE '\.(dje|djs)$'; }
working() { ls "$install/DATA/images" | grep -cE '\.(bmp|jpg)$' || true; }
registry_whole() {
  local reg="$install/home/tramvel/user.reg"
  head -1 "$reg" | grep -q "^Windows Registry Editor Version 5.00" &&
    grep -q '^"6b"="1"$' "$reg" && ! ls "$install/home/tramvel" | grep -q '\.tmp-'
}
ended_with() {  # pid, expected status
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$1" 2>/dev/null; then echo "FAIL: still running"; kill -9 "$1"; return 1; fi
  local s=0
  wait "$1" || s=$?
  echo "exit status $s"
  [ "$s" -eq "$2" ]
}

screenshot "$WORK/signals-menu.png"
kill -TERM "$GAME_PID"
ended_with "$GAME_PID" 0 || { echo "FAIL: SIGTERM at the menu"; exit 1; }
disguised || { echo "FAIL: pictures left under working names after SIGTERM"; exit 1; }
registry_whole || { echo "FAIL: registry after SIGTERM"; exit 1; }
echo "ok: SIGTERM at the menu"

# Started in the background by a shell, the game inherits SIGINT ignored: it
# stays ignored (the process's ignored-signal mask keeps its bit) and ^C in
# that terminal does nothing, while SIGTERM still ends the game.
sigint_ignored() { (( 0x$(awk '/^SigIgn:/ {print $2}' "/proc/$1/status") & 2 )); }
trap '' INT
launch_game "$install" "$WORK/game-sigint-ignored.log"
trap - INT
pid=$GAME_PID
sigint_ignored "$pid" || { echo "FAIL: SIGINT, ignored at start, is handled by the game"; kill -9 "$pid"; exit 1; }
kill -INT "$pid"
sleep 0.5
kill -0 "$pid" 2>/dev/null || { echo "FAIL: an ignored SIGINT ended the game"; exit 1; }
kill -TERM "$pid"
ended_with "$pid" 0 || { echo "FAIL: SIGTERM with SIGINT ignored"; exit 1; }
disguised || { echo "FAIL: pictures left under working names after SIGTERM"; exit 1; }
echo "ok: SIGINT ignored at start stays ignored"

for attempt in 1 2 3 4 5; do
  (cd "$install" && XDG_DATA_HOME="$install/home" ASAN_OPTIONS=detect_leaks=0 exec ./Trvl2) >> "$WORK/game.log" 2>&1 &
  pid=$!
  for _ in $(seq 2000); do
    [ "$(working)" -gt 0 ] && break
    sleep 0.005
  done
  kill -STOP "$pid"
  caught=$(working)
  kill -INT "$pid"
  kill -CONT "$pid"
  ended_with "$pid" 0 || { echo "FAIL: SIGINT while loading"; exit 1; }
  disguised || { echo "FAIL: pictures left under working names after SIGINT while loading"; exit 1; }
  if [ "$caught" -gt 0 ]; then
    echo "ok: SIGINT while loading ($caught pictures under working names when signalled)"
    registry_whole || { echo "FAIL: registry after SIGINT"; exit 1; }
    exit 0
  fi
done
echo "FAIL: the loading was never caught under way"
exit 1
STEPS

report_drive "$status"
