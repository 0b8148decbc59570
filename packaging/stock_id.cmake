# Writes OUT: one line "<sha256>  <path>" for every file below DIR, in a fixed
# order. The launchers compare it with a player's copy to know when the
# package's stock files changed.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${DIR} ${DIR}/*)
list(SORT files)
set(text "")
foreach(file ${files})
  file(SHA256 ${DIR}/${file} sum)
  string(APPEND text "${sum}  ${file}\n")
endforeach()
file(WRITE ${OUT} "${text}")
