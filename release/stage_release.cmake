# For the release's checks: the release installed afresh from BUILD_DIR into
# STAGE, so that a check reads what ships.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} RESULT_VARIABLE installed
                OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "the release does not install from ${BUILD_DIR}")
endif()
