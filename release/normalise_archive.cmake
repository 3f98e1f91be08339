# Run by CPack after it made the archive: rewrites each package file with its
# members in name order, every member stamped CPACK_RELEASE_EPOCH (UTC) and
# without the owner and time fields that depend on who built it and where. The
# members' bytes are what CPack packed.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(unpacked "${package}.unpacked")
  file(REMOVE_RECURSE "${unpacked}")
  file(MAKE_DIRECTORY "${unpacked}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${package}" WORKING_DIRECTORY "${unpacked}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE members LIST_DIRECTORIES false RELATIVE "${unpacked}" "${unpacked}/*")
  list(SORT members)
  list(JOIN members "\n" member_list)
  file(WRITE "${package}.members" "${member_list}\n")
  execute_process(COMMAND find "${unpacked}" -exec touch -h -d "@${CPACK_RELEASE_EPOCH}" {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${package}")
  # zip writes local time: UTC gives every machine the same bytes.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CPACK_RELEASE_ZIP} -q -X -D -9 "${package}" -@
                  INPUT_FILE "${package}.members" WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${unpacked}" "${package}.members")
endforeach()
