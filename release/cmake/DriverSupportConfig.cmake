# The driver support libraries for a 32-bit x86 Windows program, found with
#   find_package(DriverSupport CONFIG REQUIRED)
# as imported targets:
#   DriverSupport::meravint  MERAVINT.DLL, the driver localiser (meravint.h)
#   DriverSupport::tolvanek  TOLVANEK.DLL, the network printer library (tolvanek.h)
#   DriverSupport::dunzip32  DUNZIP32.DLL, which the localiser loads from the
#                            script folder: shipped on the medium, never linked
# The first two carry the include folder, the import library for the toolchain
# (lib/*.lib for Visual C++ and clang-cl, lib/lib*.dll.a for MinGW) and the
# DLL's location, so $<TARGET_RUNTIME_DLLS:program> names them.

if(TARGET DriverSupport::meravint)
  return()
endif()

# Only a 32-bit x86 Windows program can load these DLLs: a project built for
# anything else hears it here, not from the linker or LoadLibrary's 193.
set(_driver_support_target "")
get_property(_driver_support_languages GLOBAL PROPERTY ENABLED_LANGUAGES)
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(_driver_support_target "${CMAKE_SYSTEM_NAME}")
elseif(NOT DEFINED CMAKE_SIZEOF_VOID_P)
  set(_driver_support_target "no known target (enable C or C++ before find_package)")
elseif(NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
  math(EXPR _driver_support_bits "${CMAKE_SIZEOF_VOID_P} * 8")
  set(_driver_support_target "${_driver_support_bits}-bit Windows")
else()
  foreach(_driver_support_language IN ITEMS C CXX)
    # list(FIND), not IN_LIST: the caller's policies may predate it.
    list(FIND _driver_support_languages ${_driver_support_language} _driver_support_enabled)
    set(_driver_support_architecture "${CMAKE_${_driver_support_language}_COMPILER_ARCHITECTURE_ID}")
    if(NOT _driver_support_enabled EQUAL -1
       AND _driver_support_architecture
       AND NOT _driver_support_architecture MATCHES "^[Xx]86$")
      set(_driver_support_target "${_driver_support_architecture} Windows")
    endif()
  endforeach()
endif()
if(_driver_support_target)
  set(${CMAKE_FIND_PACKAGE_NAME}_FOUND FALSE)
  string(CONCAT ${CMAKE_FIND_PACKAGE_NAME}_NOT_FOUND_MESSAGE
    "the driver support DLLs are 32-bit x86 Windows DLLs, which a process of another kind can't load "
    "(error 193, ERROR_BAD_EXE_FORMAT), and this project builds for ${_driver_support_target}: "
    "configure it for 32-bit x86 (Visual Studio: -A Win32; MinGW: i686-w64-mingw32)")
  return()
endif()

get_filename_component(_driver_support_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(_driver_support_msvc_style FALSE)
if(MSVC OR CMAKE_C_SIMULATE_ID STREQUAL "MSVC" OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
  set(_driver_support_msvc_style TRUE)
endif()
foreach(_driver_support_dll IN ITEMS MERAVINT TOLVANEK)
  string(TOLOWER ${_driver_support_dll} _driver_support_name)
  if(_driver_support_msvc_style)
    set(_driver_support_implib "${_driver_support_prefix}/lib/${_driver_support_name}.lib")
  else()
    set(_driver_support_implib "${_driver_support_prefix}/lib/lib${_driver_support_dll}.dll.a")
  endif()
  add_library(DriverSupport::${_driver_support_name} SHARED IMPORTED)
  set_target_properties(DriverSupport::${_driver_support_name} PROPERTIES
    IMPORTED_LOCATION "${_driver_support_prefix}/bin/${_driver_support_dll}.DLL"
    IMPORTED_IMPLIB "${_driver_support_implib}"
    INTERFACE_INCLUDE_DIRECTORIES "${_driver_support_prefix}/include")
endforeach()
add_library(DriverSupport::dunzip32 MODULE IMPORTED)
set_target_properties(DriverSupport::dunzip32 PROPERTIES IMPORTED_LOCATION "${_driver_support_prefix}/bin/DUNZIP32.DLL")

unset(_driver_support_target)
unset(_driver_support_languages)
unset(_driver_support_language)
unset(_driver_support_enabled)
unset(_driver_support_architecture)
unset(_driver_support_bits)
unset(_driver_support_prefix)
unset(_driver_support_msvc_style)
unset(_driver_support_dll)
unset(_driver_support_name)
unset(_driver_support_implib)
