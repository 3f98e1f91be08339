# A pure core: no Windows header, so it also builds natively for the sanitizers.
function(add_pure_core target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC bounded_text)
  if(CMAKE_CROSSCOMPILING)
    target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables)
  endif()
endfunction()

# A Windows DLL without exceptions or RTTI, its file named as Windows knows it
# (file_name.DLL).
function(add_windows_dll target file_name)
  add_library(${target} SHARED ${ARGN})
  target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${file_name} PREFIX "" SUFFIX ".DLL")
endfunction()
