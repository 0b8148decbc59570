# Writes the game's stock DATA folder afresh into OUT: the skin tool SKIN's
# pictures, sounds, music, intro and configuration, and the help pages from
# HELP (the sources' help folder) with their pictures. Run by the build for
# the stage, and by the tests for a fresh drawing to compare packages with.
#   cmake -DSKIN=trvl_skin -DHELP=skin/help -DOUT=DIR -P write_data.cmake
foreach(var SKIN HELP OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "write_data.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${SKIN} --data ${OUT} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${SKIN} --help ${OUT}/Pomoc/DATA/img COMMAND_ERROR_IS_FATAL ANY)
file(COPY ${HELP}/index.html DESTINATION ${OUT}/Pomoc)
file(COPY ${HELP}/styl.css DESTINATION ${OUT}/Pomoc/DATA)
