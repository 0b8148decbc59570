#!/usr/bin/env bash
# Every Windows program and library in dist/ imports only DLLs that every
# Windows installation ships, besides our own T2Lib.dll.
set -euo pipefail
dist=$1
allowed=" kernel32.dll user32.dll gdi32.dll advapi32.dll shell32.dll ole32.dll oleaut32.dll winmm.dll comdlg32.dll
 windowscodecs.dll shlwapi.dll imm32.dll msvcrt.dll t2lib.dll "
objdump=x86_64-w64-mingw32-objdump
checked=0 bad=0
while IFS= read -r -d '' file; do
  checked=$((checked + 1))
  while read -r dll; do
    lower=$(printf '%s' "$dll" | tr '[:upper:]' '[:lower:]')
    if [[ "$allowed" != *" $lower "* ]]; then
      echo "$(basename "$file") imports $dll"
      bad=$((bad + 1))
    fi
  done < <("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$dist" -maxdepth 1 \( -iname '*.exe' -o -iname '*.dll' \) -print0)
[ "$checked" -gt 0 ] || { echo "nothing to check in $dist"; exit 1; }
echo "$checked files checked, $bad imports outside the list"
[ "$bad" -eq 0 ]
