# Shared steps of the package tests (sourced; CTest runs only the *.sh files).

# Writes a fresh drawing of the stock DATA into $1 with the skin tool
# $TRVL_SKIN, as the build draws it into the stage.
fresh_data() {
  cmake -DSKIN="${TRVL_SKIN:?}" -DHELP="${TRVL_SOURCE:?}/skin/help" -DOUT="$1" \
    -P "$TRVL_SOURCE/skin/write_data.cmake" > /dev/null
}

# Succeeds when the folders $1 and $2 hold the same files, byte for byte
# (names included); says what differs otherwise, naming the package $3.
same_data() {
  local differences
  if ! differences=$(diff -r "$1" "$2" 2>&1); then
    echo "FAIL: $3's DATA is not the stock one:" >&2
    head -n 10 <<< "$differences" >&2
    return 1
  fi
}

# What a game played in the dist folder $1 leaves there: other settings
# (music off, sounds off) and the pictures under their working names, as
# after a game stopped while loading.
play_in() {
  local images=$1/DATA/images file
  printf '1\r\n0\r\n0\r\n0\r\n0\r\n' > "$1/DATA/Config.cfg"
  for file in "$images"/*.dje; do mv "$file" "${file%.dje}.bmp"; done
  mv "$images/powrót.bmp" "$images/powrÓt.bmp"
}
