#!/usr/bin/env bash
# The release programs of the stage $1 (a Linux one, or with --windows first a
# Windows one) carry no debug section, and name their debug information by a
# .gnu_debuglink: a file of the build's debug/ folder that holds it.
set -euo pipefail
objdump=objdump
objcopy=objcopy
programs=(Trvl2 TrvlSettings TrvlSetup Uninstall libT2Lib.so)
if [[ $1 == --windows ]]; then
  objdump=x86_64-w64-mingw32-objdump
  objcopy=x86_64-w64-mingw32-objcopy
  programs=(Trvl2.exe TrvlSettings.exe TrvlSetup.exe Uninstall.exe T2Lib.dll)
  shift
fi
stage=$1
debug=$(dirname "$stage")/debug
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }
sections() { "$objdump" -h "$1" | awk '$1 ~ /^[0-9]+$/ { print $2 }'; }

for program in "${programs[@]}"; do
  file=$stage/$program
  [[ -f $file ]] || { fail "$program is not staged"; continue; }
  staged=$(sections "$file")
  grep -q '^\.debug_' <<< "$staged" && fail "$program keeps $(grep '^\.debug_' <<< "$staged" | tr '\n' ' ')"
  if ! grep -qx '\.gnu_debuglink' <<< "$staged"; then
    fail "$program has no .gnu_debuglink"
    continue
  fi
  # The section holds the file's name, ended by a zero byte, then the checksum.
  "$objcopy" --dump-section .gnu_debuglink="$work/link" "$file" "$work/copy"
  link=$(tr '\0' '\n' < "$work/link" | head -n 1)
  [[ $link == "$program.debug" ]] || fail "$program links to '$link', not $program.debug"
  [[ -f $debug/$program.debug ]] || { fail "$debug/$program.debug is missing"; continue; }
  sections "$debug/$program.debug" | grep -qx '\.debug_info' || fail "$program.debug holds no .debug_info"
done
echo "$((${#programs[@]} - failed)) of ${#programs[@]} programs stripped with their debug link"
[[ $failed -eq 0 ]]
