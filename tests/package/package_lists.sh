#!/usr/bin/env bash
# Builds the installation package from the stage $1 (a Linux one, or
# with --windows first a Windows one) into a private prefix and checks that
# the lists, Files.uni and the Dane tree agree line by line and file by file,
# and that they install the whole layout the game needs.
set -euo pipefail
windows=false
if [[ $1 == --windows ]]; then
  windows=true
  shift
fi
dist=$1
source_dir=${TRVL_SOURCE:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
cp -r "$dist" "$work/dist"
fail() { echo "FAIL: $*" >&2; exit 1; }

if $windows; then
  platform=(--windows)
  exe=.exe
  "$source_dir/scripts/package" --windows --stage "$work/dist" > "$work/out.txt"
  # The zip holds the one folder Trvl2, which unpacked into C:\ is the package.
  [[ -f $work/Tramvel2-instalator.zip ]] || fail "no archive"
  unzip -Z1 "$work/Tramvel2-instalator.zip" | grep -v '^Trvl2/' && fail "the archive holds more than Trvl2"
  mkdir "$work/drive_c"
  (cd "$work/drive_c" && unzip -q "$work/Tramvel2-instalator.zip")
  package="$work/drive_c/Trvl2"
  [[ -f $package/TrvlSetup.exe ]] || fail "TrvlSetup.exe missing"
else
  platform=()
  exe=
  "$source_dir/scripts/package" --stage "$work/dist" > "$work/out.txt"
  package="$XDG_DATA_HOME/tramvel/drive_c/Trvl2"
  # The printed command goes to the package and starts the installer there.
  command=$(grep ' && ./TrvlSetup$' "$work/out.txt") || fail "no start command printed"
  [[ $(eval "${command%% && *}" && pwd) == "$package" ]] || fail "the printed command goes elsewhere: $command"
  [[ -f $work/Tramvel2-instalator.tar.gz ]] || fail "no archive"
  tar -tzf "$work/Tramvel2-instalator.tar.gz" | grep -x 'Trvl2/TrvlSetup' > /dev/null || fail "archive lacks TrvlSetup"
  [[ -x $package/TrvlSetup ]] || fail "TrvlSetup missing"
fi

# Every list: CP1250 text, every line ended by CR LF.
for list in Pliki.txt PlikiToCopy.txt PlikiToDelete.txt Dane/Files.uni; do
  file="$package/$list"
  [[ -s $file ]] || fail "$list is empty"
  iconv -f CP1250 -t UTF-8 "$file" > /dev/null || fail "$list is not CP1250"
  [[ $(tail -c 2 "$file" | od -An -c | tr -d ' ') == '\r\n' ]] || fail "$list does not end with CR LF"
  lf=$(tr -cd '\n' < "$file" | wc -c)
  crlf=$(grep -c $'\r$' "$file" || true)
  [[ $lf == "$crlf" ]] || fail "$list has line ends other than CR LF"
done

utf8_lines() { iconv -f CP1250 -t UTF-8 "$1" | tr -d '\r'; }
mapfile -t sources < <(utf8_lines "$package/Pliki.txt")
mapfile -t targets < <(utf8_lines "$package/PlikiToCopy.txt")
mapfile -t deletes < <(utf8_lines "$package/PlikiToDelete.txt")

# Files.uni lists every installed file but the uninstaller and itself, in the same order.
mapfile -t uninstalled < <(utf8_lines "$package/Dane/Files.uni")
expected_uni=()
for target in "${targets[@]}"; do [[ $target == "Uninstall$exe" || $target == Files.uni ]] || expected_uni+=("$target"); done
[[ ${uninstalled[*]} == "${expected_uni[*]}" && ${#uninstalled[@]} == "${#expected_uni[@]}" ]] ||
  fail "Files.uni is not PlikiToCopy.txt without Uninstall and Files.uni: $(diff <(printf '%s\n' "${expected_uni[@]}") <(printf '%s\n' "${uninstalled[@]}") | head -5)"
[[ ${#sources[@]} == "${#targets[@]}" ]] || fail "Pliki.txt has ${#sources[@]} lines, PlikiToCopy.txt ${#targets[@]}"

# Line i of Pliki.txt is the package's copy of line i of PlikiToCopy.txt, and the same file as in dist.
for i in "${!targets[@]}"; do
  [[ ${sources[$i]} == "C:\\Trvl2\\Dane\\${targets[$i]}" ]] || fail "line $((i + 1)): ${sources[$i]} is not the source of ${targets[$i]}"
  native=${targets[$i]//\\//}
  [[ -f $package/Dane/$native ]] || fail "${targets[$i]} is listed but not in Dane"
  [[ $native == Files.uni ]] || cmp -s "$package/Dane/$native" "$work/dist/$native" || fail "$native differs from the build's"
done

# Every file of Dane is listed, once.
listed=$(printf '%s\n' "${targets[@]}" | tr '\\' / | LC_ALL=C sort)
present=$(cd "$package/Dane" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ $listed == "$present" ]] || fail "Dane and the lists differ: $(diff <(echo "$listed") <(echo "$present") | head -5)"
[[ $(printf '%s\n' "${targets[@]}" | sort | uniq -d) == "" ]] || fail "a file is listed twice"

# The delete list removes the whole package: every source, the lists and the installer.
expected=("${sources[@]}" 'C:\Trvl2\Pliki.txt' 'C:\Trvl2\PlikiToCopy.txt' 'C:\Trvl2\PlikiToDelete.txt' "C:\\Trvl2\\TrvlSetup$exe")
[[ ${deletes[*]} == "${expected[*]}" ]] || fail "PlikiToDelete.txt does not name exactly the package's files"

# The installed layout.
if $windows; then
  programs=(Trvl2.exe T2Lib.dll TrvlSettings.exe Uninstall.exe)
else
  programs=(Trvl2 libT2Lib.so TrvlSettings Uninstall Trvl2.png)
fi
for needed in "${programs[@]}" Files.uni 'DATA\Config.cfg' 'DATA\Pomoc\index.html' \
  'DATA\Pomoc\DATA\styl.css' 'DATA\Sounds\click.wav' 'DATA\Sounds\najazd.wav'; do
  printf '%s\n' "${targets[@]}" | grep -xF "$needed" > /dev/null || fail "$needed is not installed"
done
[[ $(printf '%s\n' "${targets[@]}" | grep -c '^DATA\\images\\') -ge 70 ]] || fail "the skin pictures are not all installed"
grep -q 'Zasady gry' "$package/Dane/DATA/Pomoc/index.html" || fail "the help page has no rules"

# A build without one of the programs makes no package: it says which is missing.
for program in "TrvlSettings$exe" "Trvl2$exe"; do
  rm -rf "$work/partial" "$work/home2" "$work/package"
  cp -r "$work/dist" "$work/partial"
  rm "$work/partial/$program"
  status=0
  XDG_DATA_HOME="$work/home2" "$source_dir/scripts/package" "${platform[@]}" --stage "$work/partial" > /dev/null 2> "$work/err.txt" || status=$?
  [[ $status -ne 0 ]] || fail "a package was made without $program"
  grep -qF "$work/partial/$program is missing" "$work/err.txt" || fail "the refusal does not name $program: $(cat "$work/err.txt")"
  [[ ! -e $work/home2/tramvel/drive_c/Trvl2 && ! -e $work/package ]] || fail "a package folder was written without $program"
done
echo "package agrees: ${#targets[@]} files"
