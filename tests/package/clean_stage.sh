#!/usr/bin/env bash
# Packages are made of the stage, whatever a game played in dist/ did: after
# a played and reconfigured dist folder, the package of the stage $1 (a Linux
# one, or with --windows first a Windows one) carries DATA byte for byte as a
# fresh drawing of the skin tools, and so does the stage itself.
set -euo pipefail
source "$(dirname "$0")/lib.bash"
platform=()
if [[ $1 == --windows ]]; then
  platform=(--windows)
  shift
fi
stage=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"

# A build folder of the test's own: the stage as built, the dist folder played.
mkdir "$work/build"
cp -r "$stage" "$work/build/stage"
cp -r "$(dirname "$stage")/dist" "$work/build/dist"
play_in "$work/build/dist"
fresh_data "$work/fresh"

status=0
same_data "$work/fresh" "$stage/DATA" "the stage" || status=1
"$TRVL_SOURCE/scripts/package" "${platform[@]}" --stage "$work/build/stage" > /dev/null
mkdir "$work/unpacked"
if [[ ${#platform[@]} -gt 0 ]]; then
  (cd "$work/unpacked" && unzip -q "$work/build/Tramvel2-instalator.zip")
  name="the Windows zip"
else
  tar -C "$work/unpacked" -xzf "$work/build/Tramvel2-instalator.tar.gz"
  name="the installer archive"
fi
same_data "$work/fresh" "$work/unpacked/Trvl2/Dane/DATA" "$name" || status=1
[[ $status -eq 0 ]] && echo "the stage and $name carry the stock DATA"
exit "$status"
