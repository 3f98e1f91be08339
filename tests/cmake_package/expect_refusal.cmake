# Configures the consumer project in FOLDER with TOOLCHAIN (and CLANG_CL_TARGET
# for clang-cl) against the release in PREFIX, and fails unless find_package
# stops it with the package's reason naming TARGET.
file(REMOVE_RECURSE ${FOLDER})
set(options -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_PREFIX_PATH=${PREFIX} -DCALLER_FOLDER=${CALLER_FOLDER}
            -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
if(CLANG_CL_TARGET)
  list(APPEND options -DCLANG_CL_TARGET=${CLANG_CL_TARGET})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER} -B ${FOLDER} -G Ninja ${options}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "the project for ${TARGET} was configured:\n${output}")
endif()
# CMake wraps the reason's lines: compare it with the blanks made single.
string(REGEX REPLACE "[ \n]+" " " flowing "${output}")
string(CONCAT reason "the driver support DLLs are 32-bit x86 Windows DLLs, which a process of another kind can't load "
              "(error 193, ERROR_BAD_EXE_FORMAT), and this project builds for ${TARGET}: "
              "configure it for 32-bit x86 (Visual Studio: -A Win32; MinGW: i686-w64-mingw32)")
string(FIND "${flowing}" "Reason given by package: ${reason}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "not refused with the reason \"${reason}\":\n${output}")
endif()
