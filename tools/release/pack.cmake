# Packs the release a player downloads, for the release target: the program and the player's README in a folder of
# the release's name, zipped into OUTPUT_DIR, with the zip's SHA-256 in a file beside it, in the form that
# sha256sum -c reads.
#   cmake -DPROGRAM=<orvanta.exe> -DREADME=<text file> -DNAME=<orvanta-version-win64> -DSTAGE_DIR=<dir>
#         -DOUTPUT_DIR=<dir> -P pack.cmake
foreach(required PROGRAM README NAME STAGE_DIR OUTPUT_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "pack.cmake needs -D${required}=...")
  endif()
endforeach()

set(folder "${STAGE_DIR}/${NAME}")
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}" "${OUTPUT_DIR}")
file(COPY_FILE "${PROGRAM}" "${folder}/orvanta.exe")
file(COPY_FILE "${README}" "${folder}/README.txt")

set(zip "${OUTPUT_DIR}/${NAME}.zip")
file(REMOVE "${zip}")
# The paths in the zip begin with the release's folder, so it unpacks into a folder of its own.
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip "${NAME}"
                WORKING_DIRECTORY "${STAGE_DIR}" RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "could not pack ${zip}")
endif()
file(SHA256 "${zip}" hash)
file(WRITE "${zip}.sha256" "${hash}  ${NAME}.zip\n")
message(STATUS "Release: ${zip}")
message(STATUS "SHA-256: ${hash}")
