#!/usr/bin/env bash
# Checks the built Debian package $1 with Debian's own tools: lintian shows no
# error and no warning that is not overridden, the installed .desktop files and
# the AppStream metadata validate, the package holds the layout a system
# installation needs (and not the installer or the uninstaller), and its stock
# DATA is byte for byte a fresh drawing of the skin tools (TRVL_SKIN).
set -euo pipefail
source "$(dirname "$0")/../package/lib.bash"
deb=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }

# --fail-on error,warning: what lintian flags at those levels fails the check.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" || fail "lintian"

dpkg-deb -x "$deb" "$work/root"
root=$work/root
for file in usr/games/tramvel usr/games/tramvel-settings usr/lib/games/tramvel/Trvl2 \
  usr/lib/games/tramvel/TrvlSettings usr/lib/games/tramvel/libT2Lib.so \
  usr/share/games/tramvel/DATA/Config.cfg usr/share/games/tramvel/stock.sha256 \
  usr/share/man/man6/tramvel.6.gz usr/share/man/man6/tramvel-settings.6.gz \
  usr/share/doc/tramvel/copyright usr/share/metainfo/pl.zeft.tramvel.metainfo.xml \
  usr/share/icons/hicolor/16x16/apps/tramvel.png usr/share/icons/hicolor/256x256/apps/tramvel.png \
  usr/share/icons/hicolor/scalable/apps/tramvel.svg usr/share/icons/hicolor/48x48/apps/tramvel-settings.png \
  usr/share/icons/hicolor/scalable/apps/tramvel-settings.svg; do
  [[ -f $root/$file ]] || fail "/$file is not in the package"
done
found=$(find "$root" -name 'TrvlSetup*' -o -name 'Uninstall*')
[[ -z $found ]] || fail "the setup programs are packaged: $found"
for desktop in "$root"/usr/share/applications/*.desktop; do
  desktop-file-validate "$desktop" || fail "$(basename "$desktop") is not valid"
done
grep -qx 'Categories=Game;LogicGame;' "$root/usr/share/applications/pl.zeft.tramvel.desktop" ||
  fail "the game's menu entry is not in Game;LogicGame;"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.xml || fail "the AppStream metadata is not valid"

fresh_data "$work/fresh"
same_data "$work/fresh" "$root/usr/share/games/tramvel/DATA" "the Debian package" || failed=$((failed + 1))
echo "Debian package checks failed: $failed"
[[ $failed -eq 0 ]]
