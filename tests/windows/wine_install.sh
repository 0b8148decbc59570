#!/usr/bin/env bash
# The way a Windows player installs and removes the game, under Wine: the zip
# from scripts/package --windows unpacked into C:\, the installer's wizard
# (Dalej three times, the copying, Zakończ with both boxes ticked), the game
# started from C:\Program Files\Tramvel 2.0 showing its menu and left through
# its exit question, then the uninstaller from there (Dalej, Zakończ), which
# leaves the player's score tables. In between the uninstall entry is in the
# machine hive with its ten values (its size that of the copied files), the
# shell links are on the desktop and in the Start menu, shown with show
# command 5 and the installed programs' icons (read back through the shell's
# link object), the wizard's, the game's and the uninstaller's windows show
# their icons as the skin tool drew them, and the game's exit question is
# owned by its window, taking no task bar button; at the end all of it is gone but the
# uninstaller and its list, and the installer in C:\Trvl2, which could not
# delete itself while it ran. The installer and the uninstaller ask for the
# administrator's rights in their manifests: Wine runs them as they are.
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"

status=0
drive_wine "$1" <<'STEPS' || status=$?
fail() { echo "FAIL: $*"; exit 1; }
drive_c=$TRVL_WINEPREFIX/drive_c
installed="$drive_c/Program Files/Tramvel 2.0"
key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Tramvel 2'
entry() { "$WINE_RUN" reg query "$key" 2>/dev/null | tr -d '\r'; }
# The client area of the wizard (600 x 435) at the bottom centre of its window,
# whatever frame Wine draws round it: sets CX, CY.
client() { CX=$((WX + (WW - 600) / 2)) CY=$((WY + WH - 435 - (WW - 600) / 2)); }
wizard_click() { client; click_screen $((CX + $1)) $((CY + $2)) "${3:-0.5}"; }
wait_gone() { wait_for process_ended "$1"; }
wizard_window() { xdotool search --onlyvisible --name '^Tramvel 2.0 - instalator$' | head -1; }
# Checks that the probe's output $1 holds the line $2.
has_line() { grep -qxF -- "$2" <<<"$1" || fail "no line \"$2\" in: $1"; }

# The package is made of the build's stage, beside dist/, as scripts/package makes it.
cp -r "$(dirname "$DIST")/stage" "$WORK/stage"
"$TESTS_DIR/../scripts/package" --windows --stage "$WORK/stage" > "$WORK/package.txt"
# A clean machine: nothing of an earlier run in the prefix.
forget_scores
mkdir -p "$drive_c"
rm -rf "$drive_c/Trvl2" "$installed"
(cd "$drive_c" && unzip -q "$WORK/Tramvel2-instalator.zip")
iconv -f CP1250 -t UTF-8 "$drive_c/Trvl2/Dane/Files.uni" | tr -d '\r' | tr '\\' / > "$WORK/files.txt"
iconv -f CP1250 -t UTF-8 "$drive_c/Trvl2/PlikiToCopy.txt" | tr -d '\r' | tr '\\' / | sort -u > "$WORK/copied.txt"

start_wine "$drive_c/Trvl2" TrvlSetup.exe "$WORK/setup.log"
setup_pid=$PROGRAM_PID
wait_window "Tramvel 2.0 - instalator" > /dev/null || fail "no installer window"
shows_icon "$(wizard_window)" "$TRVL_BUILD/icons/tramvel-setup" || fail "the installer does not show its icon"
steady_shot "$WORK/wine-setup-1-welcome.png" "${WW}x${WH}+$WX+$WY"
wizard_click 424 412   # Dalej: the folder page
wizard_click 424 412   # Dalej: the ready page
steady_shot "$WORK/wine-setup-2-ready.png" "${WW}x${WH}+$WX+$WY"
wizard_click 424 412   # Dalej: the copying
for _ in $(seq 600); do [ -f "$installed/DATA/Config.cfg" ] && entry | grep -q UninstallString && break; sleep 0.1; done
steady_shot "$WORK/wine-setup-3-finish.png" "${WW}x${WH}+$WX+$WY"
entry > "$WORK/entry.txt"
cat "$WORK/entry.txt"
grep -qF 'UninstallString    REG_SZ    C:\Program Files\Tramvel 2.0\Uninstall.exe' "$WORK/entry.txt" || fail "wrong UninstallString"
grep -qF 'DisplayName    REG_SZ    Tramvel 2' "$WORK/entry.txt" || fail "no DisplayName"
# The size the list of installed programs shows: the copied files, in KB.
bytes=0
while read -r file; do bytes=$((bytes + $(stat -c %s "$installed/$file"))); done < "$WORK/copied.txt"
size=$(printf '0x%x' $(((bytes + 1023) / 1024)))
echo "installed: $bytes bytes, EstimatedSize $size"
folder='C:\Program Files\Tramvel 2.0\'
for value in "DisplayName    REG_SZ    Tramvel 2.0" "UninstallString    REG_SZ    ${folder}Uninstall.exe" \
  "Source    REG_SZ    $folder" "Install    REG_DWORD    0x1" "DisplayIcon    REG_SZ    ${folder}Trvl2.exe,0" \
  "DisplayVersion    REG_SZ    2.0" "Publisher    REG_SZ    ZEFT" "InstallLocation    REG_SZ    $folder" \
  "EstimatedSize    REG_DWORD    $size" "NoModify    REG_DWORD    0x1" "NoRepair    REG_DWORD    0x1"; do
  grep -qxF "    $value" "$WORK/entry.txt" || fail "the entry has no \"$value\""
done
[ "$(grep -c '^    [A-Za-z]*    REG_' "$WORK/entry.txt")" = 11 ] || fail "the entry holds other values too"
while read -r file; do [ -f "$installed/$file" ] || fail "$file was not installed"; done < "$WORK/files.txt"
[ -f "$installed/Uninstall.exe" ] || fail "the uninstaller was not installed"
# All of the package but the installer itself, which Windows does not let a
# running program delete.
left=$(cd "$drive_c/Trvl2" && find . -mindepth 1 | tr '\n' ' ')
[ "$left" = "./TrvlSetup.exe " ] || fail "the package was not removed: $left"

wizard_click 544 410 1  # Zakończ: the links, the game, the end
wait_gone "$setup_pid" || fail "the installer did not end"
desktop=$(find "$drive_c/users" -path "*/Desktop/Tramvel 2.0.lnk" 2>/dev/null | head -1)
menu=$(find "$drive_c/users" -path "*/Start Menu/Programs/Tramvel 2.0.lnk" 2>/dev/null | head -1)
echo "desktop link: $desktop"
echo "menu link: $menu"
[ -n "$desktop" ] || fail "no desktop link"
[ -n "$menu" ] || fail "no Start-menu link"
# The links as the shell reads them: the installed game, shown with show
# command 5, with its icon; the settings tool's link in the folder with the tool's own.
for lnk in "$desktop" "$menu"; do
  link=$(probe link "$(windows_path "$lnk")")
  echo "$link"
  has_line "$link" "target=${folder}Trvl2.exe"
  has_line "$link" "working folder=${folder%\\}"
  has_line "$link" "stored show command=5"
  has_line "$link" "icon=${folder}Trvl2.exe,0"
done
link=$(probe link "$(windows_path "$installed/TrvlSettings.lnk")")
has_line "$link" "target=${folder}TrvlSettings.exe"
has_line "$link" "icon=${folder}TrvlSettings.exe,0"

# The game, started by the installer from the installed folder: its window,
# the one message about the missing sound device (answered), the menu once
# the intro is skipped, and out through the exit question's "Tak".
wait_window "Tramvel 2.0" 564x443 > /dev/null || fail "the installed game did not start"
wait_other_window "Tramvel 2.0" || fail "no message about the sound device"
xdotool key Return
wait_other_gone "Tramvel 2.0" || fail "the message stayed"
xdotool key Escape
wait_reference "$WORK/wine-setup-4-game.png" "$REFERENCES/02-menu.png" || fail "the installed game shows no menu"
# The game's window shows its icon and has its task bar button; the exit
# question is owned by it (for X, transient for it), shows the same icon and
# has no task bar button of its own.
game_window=$(wait_window "Tramvel 2.0" 564x443)
windows=$(probe windows)
echo "$windows"
grep -qxF 'window "Tramvel 2.0" client=564x443 owner="" taskbar=1' <<<"$windows" ||
  fail "the game's window has no task bar button"
shows_icon "$game_window" "$TRVL_BUILD/icons/tramvel" || fail "the game's window does not show the game's icon"
click_opening menu.exit "$EXIT_QUESTION"
windows=$(probe windows)
echo "$windows"
grep -q '^window "Chcesz Wyj[^"]*" client=352x169 owner="Tramvel 2.0" taskbar=0$' <<<"$windows" ||
  fail "the exit question is not owned by the game's window"
question=$(xdotool search --onlyvisible --name "^$EXIT_QUESTION" | head -1)
xprop -id "$question" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$game_window")\$" ||
  fail "the exit question is not transient for the game's window: $(xprop -id "$question" WM_TRANSIENT_FOR)"
shows_icon "$question" "$TRVL_BUILD/icons/tramvel" || fail "the exit question does not show the game's icon"
click_on exit.yes 0.1
for _ in $(seq 200); do xdotool search --onlyvisible --name "^Tramvel 2.0\$" > /dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "^Tramvel 2.0\$" > /dev/null 2>&1 && fail "the game did not end through its exit question"
# Wine writes the registry out when it ends: the game made its score tables.
end_wine
tables() { grep -c '^\[Software\\\\ZEFT\\\\2.0\\\\[123]\]' "$TRVL_WINEPREFIX/user.reg" || true; }
echo "score tables before the removal: $(tables)"
[ "$(tables)" = 3 ] || fail "the game made no score tables"

start_wine "$installed" Uninstall.exe "$WORK/uninstall.log"
uninstall_pid=$PROGRAM_PID
wait_window "Tramvel 2.0 - instalator" > /dev/null || fail "no uninstaller window"
shows_icon "$(wizard_window)" "$TRVL_BUILD/icons/tramvel-setup" || fail "the uninstaller does not show its icon"
steady_shot "$WORK/wine-setup-5-uninstall.png" "${WW}x${WH}+$WX+$WY"
wizard_click 424 412   # Dalej: the removal
for _ in $(seq 300); do [ -e "$installed/DATA" ] || break; sleep 0.1; done
steady_shot "$WORK/wine-setup-6-removed.png" "${WW}x${WH}+$WX+$WY"
wizard_click 544 410 1  # Zakończ
wait_gone "$uninstall_pid" || fail "the uninstaller did not end"
while read -r file; do [ ! -e "$installed/$file" ] || fail "$file is still installed"; done < "$WORK/files.txt"
[ ! -e "$installed/DATA" ] || fail "the data folder is still there"
[ -f "$installed/Uninstall.exe" ] && [ -f "$installed/Files.uni" ] || fail "the uninstaller and its list are gone"
left=$(cd "$drive_c/Trvl2" 2>/dev/null && find . -mindepth 1 | tr '\n' ' ')
[ "$left" = "./TrvlSetup.exe " ] || fail "the package folder holds more than the installer: $left"
rm -rf "$drive_c/Trvl2"
[ ! -e "$desktop" ] || fail "the desktop link is still there"
[ ! -e "$menu" ] || fail "the Start-menu link is still there"
entry | grep -q UninstallString && fail "the uninstall entry is still there"
end_wine
echo "score tables after the removal: $(tables)"
[ "$(tables)" = 3 ] || fail "the removal took the score tables"
rm -rf "$installed"
echo "installed and removed"
STEPS

cat "$WORK/drive.log"
failed=0
grep -q "^installed and removed$" "$WORK/drive.log" || failed=1
finish_test "$status" "$failed"
