#!/usr/bin/env bash
# The system installation's commands (packaging/tramvel.sh.in) give each player
# a DATA of their own: made from the stock one on the first start, kept as the
# programs left it while the stock stays the same, made afresh with the
# player's Config.cfg when the stock changes, and never while a game runs on
# it; the game starts in the player's folder, the settings tool in its DATA.
# Stand-ins for the programs note where they ran and change what the real
# ones change.
set -euo pipefail
source_dir=${TRVL_SOURCE:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }

stock=$work/usr/share/games/tramvel
programs=$work/usr/lib/games/tramvel
mkdir -p "$stock/DATA/images" "$programs"
printf '0\r\n1\r\n0\r\n0\r\n1\r\n' > "$stock/DATA/Config.cfg"
echo "stock picture" > "$stock/DATA/images/powrót.dje"
stock_changed() {
  echo "$1" > "$stock/DATA/images/powrót.dje"
  cmake -DDIR="$stock/DATA" -DOUT="$stock/stock.sha256" -P "$source_dir/packaging/stock_id.cmake"
}
stock_changed "stock picture"
chmod -R a-w "$stock"
for program in Trvl2 TrvlSettings; do
  # Notes its working folder, saves other settings and renames a picture, as the game does.
  cat > "$programs/$program" <<'PROGRAM'
#!/bin/sh
pwd -P > "$RECORD"
data=DATA; [ -f Config.cfg ] && data=.
printf '1\r\n0\r\n0\r\n0\r\n0\r\n' > "$data/Config.cfg"
[ ! -f "$data/images/powrót.dje" ] || mv "$data/images/powrót.dje" "$data/images/powrÓt.dje"
PROGRAM
  chmod +x "$programs/$program"
done
for command in tramvel tramvel-settings; do
  program=Trvl2 folder=
  [[ $command == tramvel-settings ]] && program=TrvlSettings folder=/DATA
  sed -e "s|@TRVL_STOCK_DIR@|$stock|; s|@TRVL_PROGRAM_DIR@|$programs|; s|@PROGRAM@|$program|" \
    -e "s|@WORKING_FOLDER@|$folder|; s|@COMMAND@|$command|; s|@WHAT@|program|" \
    "$source_dir/packaging/tramvel.sh.in" > "$work/$command"
  chmod +x "$work/$command"
done

export RECORD=$work/record HOME=$work/home
own=$HOME/.local/share/tramvel/game
player_config=$'1\r\n0\r\n0\r\n0\r\n0\r'

# The first start, with no XDG_DATA_HOME: the copy below ~/.local/share.
env -u XDG_DATA_HOME "$work/tramvel"
[[ $(cat "$RECORD") == "$(cd "$own" && pwd -P)" ]] || fail "the game ran in $(cat "$RECORD"), not in $own"
[[ $(cat "$own/DATA/images/powrÓt.dje" 2> /dev/null) == "stock picture" ]] || fail "the first start gave no copy of the stock pictures"
[[ $(cat "$own/DATA/Config.cfg") == "$player_config" ]] || fail "the game's settings were not saved in the copy"

# The same stock: the copy stays as the game left it, renamed picture and all.
"$work/tramvel-settings"
[[ $(cat "$RECORD") == "$(cd "$own/DATA" && pwd -P)" ]] || fail "the settings tool ran in $(cat "$RECORD"), not in $own/DATA"
[[ -f $own/DATA/images/powrÓt.dje && ! -e $own/DATA/images/powrót.dje ]] || fail "an unchanged stock made the copy afresh"

# A changed stock while a game runs on the copy: the copy stays until the next start.
chmod -R u+w "$stock"
stock_changed "new picture"
exec 8> "$own/DATA/Trvl2.lock"
flock 8
"$work/tramvel"
[[ ! -e $own/DATA/images/powrót.dje ]] || fail "the copy was made afresh under a running game"
exec 8>&-

# The next start: the new stock, with the player's settings.
: > "$RECORD"
(cd / && XDG_DATA_HOME="$HOME/.local/share" "$work/tramvel-settings")
[[ $(cat "$own/DATA/images/powrÓt.dje" 2> /dev/null) == "new picture" ]] || fail "the changed stock did not reach the copy"
[[ $(cat "$own/DATA/Config.cfg") == "$player_config" ]] || fail "the player's settings were lost with the new stock"
cmp -s "$stock/stock.sha256" "$own/stock.sha256" || fail "the copy does not know its stock"
[[ $(find "$own" -maxdepth 1 -name 'DATA.*' | wc -l) -eq 0 ]] || fail "a half-made copy was left behind"
echo "player data checks failed: $failed"
[[ $failed -eq 0 ]]
