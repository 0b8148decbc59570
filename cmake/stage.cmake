# The stage: what every package is made of (the installer archive, the Windows
# zip, the Debian package), written by the build and run by nothing. Programs
# run, and are debugged, in dist/, which tests and players change (the game
# renames its pictures and both programs write DATA/Config.cfg); the stage
# holds the release programs and the stock DATA as the skin tools drew it.
set(TRVL_STAGE_DIR ${CMAKE_BINARY_DIR}/stage)
set(TRVL_DEBUG_DIR ${CMAKE_BINARY_DIR}/debug)
option(TRVL_STRIP "Stage the release programs stripped, their debug information kept in debug/ (off where the packaging strips them itself)" ON)

# Stages a packaged program or library each time it is linked. Stripped, the
# debug information goes to debug/<file>.debug, which the staged file names
# with its checksum (.gnu_debuglink), so a crash report can still be read:
# gdb -iex "set debug-file-directory build/debug" build/stage/Trvl2 core
function(trvl_release_program target)
  set(built $<TARGET_FILE:${target}>)
  set(staged ${TRVL_STAGE_DIR}/$<TARGET_FILE_NAME:${target}>)
  if(TRVL_STRIP)
    set(debug ${TRVL_DEBUG_DIR}/$<TARGET_FILE_NAME:${target}>.debug)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TRVL_STAGE_DIR} ${TRVL_DEBUG_DIR}
      COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${built} ${debug}
      COMMAND ${CMAKE_OBJCOPY} --strip-debug --strip-unneeded --add-gnu-debuglink=${debug} ${built} ${staged}
      COMMENT "Staging ${target} stripped, its debug information in ${TRVL_DEBUG_DIR}"
      VERBATIM)
  else()
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TRVL_STAGE_DIR}
      COMMAND ${CMAKE_COMMAND} -E copy ${built} ${staged}
      VERBATIM)
  endif()
endfunction()
