# A Visual C++-style build without Visual C++: clang-cl for CLANG_CL_TARGET
# (default i686-pc-windows-msvc, as Visual C++ builds for Win32), lld-link and
# LLVM's librarian. There is no Windows SDK here, so CMake's compiler checks
# only compile, and a program names its own system libraries.
set(CMAKE_SYSTEM_NAME Windows)
if(NOT DEFINED CLANG_CL_TARGET)
  set(CLANG_CL_TARGET i686-pc-windows-msvc)
endif()
# The try_compile projects read this file again: they get the same target.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CLANG_CL_TARGET)
find_program(CMAKE_C_COMPILER NAMES clang-cl clang-cl-14 HINTS /usr/lib/llvm-14/bin REQUIRED)
set(CMAKE_C_COMPILER_TARGET ${CLANG_CL_TARGET})
find_program(CMAKE_LINKER lld-link REQUIRED)
find_program(CMAKE_AR llvm-lib REQUIRED)
find_program(CMAKE_MT llvm-mt REQUIRED)
find_program(CMAKE_RC_COMPILER llvm-rc REQUIRED)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "No Windows SDK: the program names its own system libraries")
