# Lays out the files of a small installation medium and packs them with zip as
# a driver's medium holds them: language and fall-back folders, an alternative
# archive, one cut short and one for a long section.
#   cmake -DZIP=zip -DMEDIA=<folder> -DDRIVER=<a real DLL> -P make_media.cmake
file(REMOVE_RECURSE ${MEDIA})
set(main ${MEDIA}/main)
set(alternative ${MEDIA}/alternative)
set(broken ${MEDIA}/broken)

file(MAKE_DIRECTORY ${main}/DEU/drv)
file(COPY_FILE ${DRIVER} ${main}/DEU/drv/PRINTER.DLL)
file(WRITE ${main}/ENG/drv/PRINTER.DLL "The English driver: must not arrive when the language copy exists.\r\n")
set(help "")
foreach(line RANGE 1 3000)
  string(APPEND help "Printer help, line ${line}: paper, trays and duplex.\r\n")
endforeach()
file(WRITE ${main}/ENG/drv/HELP.TXT "${help}")
file(WRITE ${main}/DEU/LIESMICH.TXT "Bitte lesen Sie diese Datei.\r\n")
file(WRITE ${main}/DEU/MVE2E_SYSTEM.INI "[Driver]\r\nPlacedBy=end-to-end test\r\n")
file(WRITE ${main}/DEU/MVE2E_WINDOWS.INI "[Driver]\r\nPlacedBy=end-to-end test\r\n")

file(WRITE ${alternative}/DEU/drv/EXTRA.DLL "${help}${help}")
file(WRITE ${alternative}/DEU/drv/PRINTER.DLL "The driver of the alternative archive.\r\n")

file(WRITE ${broken}/DEU/BROKEN.TXT "${help}")

# A section of 300 files: more key names than one 500-byte read holds. Each file
# differs from the others in its name, its length and its bytes.
set(many ${MEDIA}/many)
set(many_files "")
foreach(number RANGE 1 300)
  string(LENGTH "00${number}" length)
  math(EXPR start "${length} - 3")
  string(SUBSTRING "00${number}" ${start} 3 padded)
  set(text "")
  foreach(line RANGE 0 ${number})
    string(APPEND text "Localised file ${padded}, line ${line}.\r\n")
  endforeach()
  file(WRITE ${many}/DEU/many/LOCALISED_FILE_${padded}.TXT "${text}")
  list(APPEND many_files DEU/many/LOCALISED_FILE_${padded}.TXT)
endforeach()

function(zip folder archive level)
  execute_process(COMMAND ${ZIP} -q -X ${level} ${archive} ${ARGN} WORKING_DIRECTORY ${folder}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

zip(${main} ${MEDIA}/MAIN.ZIP -9 DEU/drv/PRINTER.DLL ENG/drv/PRINTER.DLL ENG/drv/HELP.TXT DEU/MVE2E_SYSTEM.INI
    DEU/MVE2E_WINDOWS.INI)
zip(${main} ${MEDIA}/MAIN.ZIP -0 DEU/LIESMICH.TXT)
zip(${alternative} ${MEDIA}/ALT.ZIP -9 DEU/drv/EXTRA.DLL DEU/drv/PRINTER.DLL)
zip(${many} ${MEDIA}/MANY.ZIP -9 ${many_files})

# The first half of a real archive: its end record and directory are missing.
zip(${broken} ${MEDIA}/whole.zip -9 DEU/BROKEN.TXT)
file(SIZE ${MEDIA}/whole.zip size)
math(EXPR half "${size} / 2")
execute_process(COMMAND head -c ${half} ${MEDIA}/whole.zip OUTPUT_FILE ${MEDIA}/BAD.ZIP COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${MEDIA}/whole.zip)
