# Compiles one public header for a 64-bit target (COMMAND: the compiler and its
# options up to the header's path, separated by "|") and fails unless the build stops
# with exactly one error, the header's own line telling that DLL is 32-bit.
#   cmake -DCOMMAND=... -DHEADER=... -DDLL=MERAVINT.DLL -P stops_64bit_build.cmake
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} ${HEADER} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "the 64-bit build of ${HEADER} went through:\n${output}")
endif()
string(REPLACE "\n" ";" lines "${output}")
list(FILTER lines INCLUDE REGEX "error:")
set(expected "\"${DLL} is a 32-bit x86 DLL: build this program for 32-bit x86 (Win32), not 64-bit\"")
list(LENGTH lines count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${count} errors instead of one, ${expected}:\n${output}")
endif()
string(FIND "${lines}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the error is not ${expected}:\n${output}")
endif()
