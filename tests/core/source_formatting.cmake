# Every C and C++ source of the repository (tracked, or new and not ignored) is
# formatted as .clang-format says; the files that stray are named.
#   cmake -DSOURCE_DIR=<project> -DCLANG_FORMAT=<program> -P source_formatting.cmake
cmake_minimum_required(VERSION 3.25)
find_program(GIT_PROGRAM git REQUIRED)
execute_process(
  COMMAND ${GIT_PROGRAM} ls-files --cached --others --exclude-standard -- *.c *.cc *.cpp *.h *.hpp
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE listed
  OUTPUT_VARIABLE names
  ERROR_VARIABLE listing_errors)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "git cannot list the sources of ${SOURCE_DIR}: ${listing_errors}")
endif()
string(REPLACE "\n" ";" names "${names}")
set(files "")
foreach(name ${names})
  # A file deleted but not yet committed is still listed.
  if(EXISTS ${SOURCE_DIR}/${name})
    list(APPEND files ${name})
  endif()
endforeach()
list(REMOVE_DUPLICATES files)
list(LENGTH files checked)
if(checked EQUAL 0)
  message(FATAL_ERROR "no C or C++ source found below ${SOURCE_DIR}")
endif()

execute_process(
  COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE formatted
  ERROR_VARIABLE complaints)
if(NOT formatted EQUAL 0)
  string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error: code should be clang-formatted" lines "${complaints}")
  set(strays "")
  foreach(line ${lines})
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" stray "${line}")
    list(APPEND strays ${stray})
  endforeach()
  list(REMOVE_DUPLICATES strays)
  if(NOT strays)
    message(FATAL_ERROR "${CLANG_FORMAT} failed:\n${complaints}")
  endif()
  list(JOIN strays "\n  " named)
  message(FATAL_ERROR "not formatted as .clang-format says (clang-format -i each):\n  ${named}")
endif()
message(STATUS "${checked} C and C++ sources are formatted as .clang-format says")
