# The shipped binaries' code is built without exceptions and RTTI: they would
# bring the C++ runtime's exception machinery (most of a DLL's size) along. With
# DLL, for the DLLs and every library they link, without unwind tables too.
function(compile_without_exceptions target)
  cmake_parse_arguments(PARSE_ARGV 1 code "DLL" "" "")
  target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti)
  if(code_DLL)
    target_compile_options(${target} PRIVATE -fno-asynchronous-unwind-tables)
  endif()
endfunction()

# A library of Win32 code that the DLLs and the medium checker link, its
# include folder the one it lies in.
function(add_windows_library target)
  add_library(${target} STATIC ${ARGN})
  compile_without_exceptions(${target} DLL)
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# A pure core: no Windows header, so it also builds natively for the sanitizers.
function(add_pure_core target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC bounded_text)
  if(CMAKE_CROSSCOMPILING)
    compile_without_exceptions(${target} DLL)
  endif()
endfunction()

# A Windows binary guards its stack with our own guard (common/stack_guard) and
# starts at the entry point that seeds it, before the C runtime's: libssp, which
# the protector would otherwise link, seeds its guard through a crypto provider,
# loaded under the loader lock when the binary is a DLL.
function(use_own_stack_guard target)
  target_link_libraries(${target} PRIVATE stack_guard)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    target_link_options(${target} PRIVATE -Wl,-e,_SeededDllEntry@12)
  else()
    target_link_options(${target} PRIVATE -Wl,-e,_SeededProgramEntry)
  endif()
endfunction()

# The version block of a binary we ship (cmake/version.rc.in), in English
# (United Kingdom) and the Unicode code page: VERSION (as in 2.0.0.0) for file
# and product, FILE_TYPE VFT_DLL or VFT_APP, the description, the internal name
# and the file name. With RELEASE it also names the release and its copyright.
function(add_version_block target)
  cmake_parse_arguments(PARSE_ARGV 1 block "RELEASE" "VERSION;FILE_TYPE;DESCRIPTION;NAME;FILE_NAME" "")
  foreach(field FILE_TYPE DESCRIPTION NAME FILE_NAME)
    set(${field} "${block_${field}}")
  endforeach()
  string(REPLACE "." ", " VERSION_NUMBERS ${block_VERSION})
  set(PRODUCT_VALUES "")
  if(block_RELEASE)
    file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright LIMIT_COUNT 1)
    string(APPEND PRODUCT_VALUES "      VALUE \"ProductName\", \"${RELEASE_NAME}\"\n"
           "      VALUE \"LegalCopyright\", \"${copyright}\"\n")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${FILE_NAME}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${FILE_NAME}.rc)
endfunction()

# A Windows DLL without exceptions or RTTI, its file named as Windows knows it
# (file_name.DLL). With VERSION (as in 2.0.0.0) it is a DLL we ship: it gets the
# version block every one of them carries (its name as description and internal
# name) and the DllMain that accepts every notification; a test double brings
# its own DllMain.
function(add_windows_dll target file_name)
  cmake_parse_arguments(PARSE_ARGV 2 dll "" "VERSION" "")
  add_library(${target} SHARED ${dll_UNPARSED_ARGUMENTS})
  compile_without_exceptions(${target} DLL)
  use_own_stack_guard(${target})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${file_name} PREFIX "" SUFFIX ".DLL")
  if(dll_VERSION)
    add_version_block(${target} VERSION ${dll_VERSION} FILE_TYPE VFT_DLL DESCRIPTION ${file_name} NAME ${file_name}
                      FILE_NAME ${file_name}.DLL)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/common/dllmain.cpp)
    # Where the linker put each symbol (the tests read the stack guard's place);
    # the DLL's bytes stay the same.
    set(map ${CMAKE_CURRENT_BINARY_DIR}/${file_name}.map)
    target_link_options(${target} PRIVATE -Wl,-Map=${map})
    set_target_properties(${target} PROPERTIES LINK_MAP ${map})
  endif()
endfunction()

# A program of the release, named name.exe, in its bin/: its version block
# carries the release's version and says what the program is.
function(add_shipped_program target name description)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} SUFFIX ".exe")
  add_version_block(${target} RELEASE
                    VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0
                    FILE_TYPE VFT_APP DESCRIPTION "${description}" NAME ${name} FILE_NAME ${name}.exe)
  install(TARGETS ${target} RUNTIME DESTINATION bin COMPONENT programs)
endfunction()
