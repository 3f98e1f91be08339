# Lays out the sample medium in SAMPLE: its MERAVINT.INI, and the archives packed
# from the files below SOURCE/files: DRIVER.ZIP holds the driver's language
# folders, EXTRAS.ZIP the alternative archive. The members carry the time EPOCH (seconds, UTC) and no extra fields.
#   cmake -DZIP=zip -DSOURCE=<sample-medium> -DSAMPLE=<output> -DEPOCH=<seconds> -P make_sample_medium.cmake
file(REMOVE_RECURSE ${SAMPLE})
file(MAKE_DIRECTORY ${SAMPLE})
file(COPY ${SOURCE}/MERAVINT.INI DESTINATION ${SAMPLE})
set(staging ${SAMPLE}/staging)
file(COPY ${SOURCE}/files/ DESTINATION ${staging})
execute_process(COMMAND find ${staging} -exec touch -h -d @${EPOCH} {} + COMMAND_ERROR_IS_FATAL ANY)

function(pack folder archive)
  # zip writes local time: UTC gives every machine the same bytes.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -q -X -9 ${archive} ${ARGN}
                  WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
pack(${staging}/driver ${SAMPLE}/DRIVER.ZIP ENU/drv/PRINTER.INF ENU/README.TXT DEU/drv/PRINTER.INF DEU/README.TXT
     ENG/drv/PRINTER.INF ENG/drv/HELP.TXT ENG/README.TXT)
pack(${staging}/extras ${SAMPLE}/EXTRAS.ZIP ENU/COLOURS.ICM ENG/COLOURS.ICM)
file(REMOVE_RECURSE ${staging})
