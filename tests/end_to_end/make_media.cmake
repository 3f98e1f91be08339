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
file(WRITE "${main}/DEU/ÜBERSICHT.TXT" "Die Übersicht der Druckereinstellungen.\r\n")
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

# Under a UTF-8 locale, as on a Linux author's machine: names outside ASCII are
# stored as raw UTF-8, without the UTF-8 flag or a Unicode path field.
function(zip folder archive level)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${ZIP} -q -X ${level} ${archive} ${ARGN}
                  WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

zip(${main} ${MEDIA}/MAIN.ZIP -9 DEU/drv/PRINTER.DLL ENG/drv/PRINTER.DLL ENG/drv/HELP.TXT DEU/MVE2E_SYSTEM.INI
    DEU/MVE2E_WINDOWS.INI)
zip(${main} ${MEDIA}/MAIN.ZIP -0 DEU/LIESMICH.TXT "DEU/ÜBERSICHT.TXT")
zip(${alternative} ${MEDIA}/ALT.ZIP -9 DEU/drv/EXTRA.DLL DEU/drv/PRINTER.DLL)
zip(${many} ${MEDIA}/MANY.ZIP -9 ${many_files})

# The first half of a real archive: its end record and directory are missing.
zip(${broken} ${MEDIA}/whole.zip -9 DEU/BROKEN.TXT)
file(SIZE ${MEDIA}/whole.zip size)
math(EXPR half "${size} / 2")
execute_process(COMMAND head -c ${half} ${MEDIA}/whole.zip OUTPUT_FILE ${MEDIA}/BAD.ZIP COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${MEDIA}/whole.zip)

# The same few files packed by every archiver media authors use, in the forms
# each writes: for the unzip library alone.
set(archivers ${MEDIA}/archivers)
set(files ${archivers}/files)
file(MAKE_DIRECTORY ${files}/eng/drv)
file(COPY_FILE ${DRIVER} ${files}/eng/drv/PRINTER.DLL)
file(WRITE ${files}/eng/HELP.TXT "${help}")
file(WRITE ${files}/eng/EMPTY.TXT "")
file(WRITE "${files}/eng/café.txt" "Café crème, the driver's notes.\r\n")
# A modification time each archiver keeps in its own way, in local time, with
# an odd second and a fraction: zip writes a DOS time rounded up (10:20:32) and
# without -X an extended timestamp (10:20:31), 7-Zip an NTFS time (10:20:31.25),
# Python's zipfile a DOS time rounded down (10:20:30).
file(WRITE ${files}/eng/DATED.TXT "Dated by the archiver.\r\n")
execute_process(COMMAND touch -d "2021-01-15 10:20:31.25" ${files}/eng/DATED.TXT COMMAND_ERROR_IS_FATAL ANY)
set(members eng/drv/PRINTER.DLL eng/HELP.TXT eng/EMPTY.TXT eng/DATED.TXT)

# Names outside ASCII reach the archivers as UTF-8.
function(pack)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${ARGN} WORKING_DIRECTORY ${files}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

pack(${ZIP} -q -X -0 ${archivers}/ZIP_STORED.ZIP ${members} eng/café.txt)
pack(${ZIP} -q -X -9 ${archivers}/ZIP_DEFLATED.ZIP ${members} eng/café.txt)
pack(${ZIP} -q -X -9 -fd ${archivers}/ZIP_DESCRIPTORS.ZIP ${members})
pack(${ZIP} -q -9 ${archivers}/ZIP_EXTRA_FIELDS.ZIP ${members})
pack(${ZIP} -q -X -9 -fz ${archivers}/ZIP64.ZIP ${members})
pack(${ZIP} -q -X -9 -s 10m ${archivers}/ZIP_SPLIT.ZIP ${members})
# Packed from standard input: a member named "-", a zip64 end record whose
# 32-bit values all stay valid.
execute_process(COMMAND ${ZIP} -q -X -9 ${archivers}/ZIP_STDIN.ZIP - INPUT_FILE ${files}/eng/HELP.TXT
                COMMAND_ERROR_IS_FATAL ANY)
# A self-extracting archive: a program in front, the offsets as zip wrote them,
# and once more after zip -A adjusted them.
execute_process(COMMAND cat ${DRIVER} ${archivers}/ZIP_DEFLATED.ZIP OUTPUT_FILE ${archivers}/ZIP_SFX.ZIP
                COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${archivers}/ZIP_SFX.ZIP ${archivers}/ZIP_SFX_ADJUSTED.ZIP)
pack(${ZIP} -q -A ${archivers}/ZIP_SFX_ADJUSTED.ZIP)

pack(${SEVEN_ZIP} a -tzip -mm=Deflate ${archivers}/7Z_DEFLATED.ZIP ${members} eng/café.txt)
pack(${SEVEN_ZIP} a -tzip -mm=Copy ${archivers}/7Z_STORED.ZIP ${members} eng/café.txt)
pack(${SEVEN_ZIP} a -tzip -mm=BZip2 ${archivers}/7Z_BZIP2.ZIP eng/drv/PRINTER.DLL)
pack(${SEVEN_ZIP} a -tzip -mem=AES256 -pmedium ${archivers}/7Z_AES.ZIP eng/drv/PRINTER.DLL)

pack(${BSDTAR} --format zip -cf ${archivers}/BSDTAR.ZIP ${members} eng/café.txt)
pack(${BSDTAR} --format zip --options zip:zip64 -cf ${archivers}/BSDTAR_ZIP64.ZIP ${members})
# Written to standard output: padded with zeros behind the end record.
execute_process(COMMAND ${BSDTAR} --format zip -cf - ${members} WORKING_DIRECTORY ${files}
                OUTPUT_FILE ${archivers}/BSDTAR_PADDED.ZIP COMMAND_ERROR_IS_FATAL ANY)

pack(${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/pack_with_zipfile.py ${archivers} ${members} eng/café.txt)
