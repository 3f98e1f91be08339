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

# A Windows DLL without exceptions or RTTI, its file named as Windows knows it
# (file_name.DLL). With VERSION (as in 2.0.0.0) it is a DLL we ship: it gets the
# version block every one of them carries and the DllMain that accepts every
# notification; a test double brings its own DllMain.
function(add_windows_dll target file_name)
  cmake_parse_arguments(PARSE_ARGV 2 dll "" "VERSION" "")
  add_library(${target} SHARED ${dll_UNPARSED_ARGUMENTS})
  compile_without_exceptions(${target} DLL)
  use_own_stack_guard(${target})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${file_name} PREFIX "" SUFFIX ".DLL")
  if(dll_VERSION)
    set(NAME ${file_name})
    string(REPLACE "." ", " VERSION_NUMBERS ${dll_VERSION})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${file_name}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${file_name}.rc ${PROJECT_SOURCE_DIR}/common/dllmain.cpp)
    # Where the linker put each symbol (the tests read the stack guard's place);
    # the DLL's bytes stay the same.
    set(map ${CMAKE_CURRENT_BINARY_DIR}/${file_name}.map)
    target_link_options(${target} PRIVATE -Wl,-Map=${map})
    set_target_properties(${target} PROPERTIES LINK_MAP ${map})
  endif()
endfunction()
