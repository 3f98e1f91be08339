# THIRD-PARTY-NOTICES.txt tells the truth about the release: every DLL and
# program of bin/ carries exactly the third-party components whose "In:" line
# names it, judged by the strings each component leaves in a binary.
#   cmake -DBUILD_DIR=<build> -DSTAGE=<folder> -P check_notices.cmake
cmake_minimum_required(VERSION 3.25)

# Each component as the notices title it, and a string only its code carries.
# A marker's first group, where it has one, is the version the title must name.
set(names "zlib" "mingw-w64 runtime" "mingw-w64 printf and gdtoa" "mingw-w64 winpthreads" "libgcc" "libstdc++"
          "libssp")
set(markers
    "^ inflate ([0-9.]+) Copyright [0-9-]+ Mark Adler"       # zlib's inflate_copyright
    "^Mingw-w64 runtime failure:"                             # the pseudo-relocation start-up code
    "^Infinity$"                                              # gdtoa's answer for an infinite value
    "mingw-w64-libraries/winpthreads/"                        # an assertion's source path
    "^libgcc_s_dw2-1\\.dll$"                                  # crtbegin's look for the shared libgcc
    "^terminate called |^St9bad_alloc$"                       # the verbose terminate handler, a type name
    "^\\*\\*\\* stack smashing detected \\*\\*\\*")           # its __stack_chk_fail's message (ours replaces it)

include(${CMAKE_CURRENT_LIST_DIR}/stage_release.cmake)
foreach(shipped LICENSE THIRD-PARTY-NOTICES.txt)
  if(NOT EXISTS ${STAGE}/${shipped})
    message(FATAL_ERROR "the release has no ${shipped}")
  endif()
endforeach()

# The notices' claims: "Component: TITLE" and, on a later line, "In: FILE, FILE".
file(STRINGS ${STAGE}/THIRD-PARTY-NOTICES.txt lines REGEX "^(Component|In): ")
set(faults "")
set(title "")
foreach(line ${lines})
  if(line MATCHES "^Component: (.+)$")
    set(title "${CMAKE_MATCH_1}")
    set(bare "${title}")
    if(title MATCHES "^(.+) [0-9][0-9.]*$")
      set(bare "${CMAKE_MATCH_1}")
    endif()
    list(FIND names "${bare}" index)
    if(index EQUAL -1)
      list(APPEND faults "the notices name \"${title}\", for which this test knows no marker")
    endif()
  elseif(line MATCHES "^In: (.+)$" AND NOT title STREQUAL "" AND NOT index EQUAL -1)
    string(REPLACE ", " ";" files "${CMAKE_MATCH_1}")
    foreach(file ${files})
      list(APPEND claimed_${index} ${file})
    endforeach()
    set(title_${index} "${title}")
    set(title "")
  endif()
endforeach()

file(GLOB binaries RELATIVE ${STAGE}/bin ${STAGE}/bin/*.DLL ${STAGE}/bin/*.dll ${STAGE}/bin/*.exe)
if(NOT binaries)
  message(FATAL_ERROR "no DLL or program in ${STAGE}/bin")
endif()
list(LENGTH names count)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  list(GET names ${index} name)
  list(GET markers ${index} marker)
  foreach(file ${claimed_${index}})
    if(NOT file IN_LIST binaries)
      list(APPEND faults "the notices name ${file} for ${name}, and the release has no bin/${file}")
    endif()
  endforeach()
  foreach(binary ${binaries})
    file(STRINGS ${STAGE}/bin/${binary} found REGEX "${marker}")
    set(claimed FALSE)
    if(binary IN_LIST claimed_${index})
      set(claimed TRUE)
    endif()
    if(found AND NOT claimed)
      list(APPEND faults "${binary} carries ${name} (\"${found}\"), and the notices do not say so")
    elseif(claimed AND NOT found)
      list(APPEND faults "the notices say ${binary} carries ${name}, and no trace of it is in the file")
    endif()
    # A version the binary names is the one the title names.
    foreach(text ${found})
      if(text MATCHES "${marker}" AND CMAKE_MATCH_1 AND DEFINED title_${index})
        set(version "${CMAKE_MATCH_1}")
        if(NOT title_${index} STREQUAL "${name} ${version}")
          list(APPEND faults "${binary} carries ${name} ${version}, and the notices name \"${title_${index}}\"")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "THIRD-PARTY-NOTICES.txt and the binaries disagree:\n  ${listed}")
endif()
list(JOIN binaries ", " checked)
message(STATUS "the notices name exactly the components in ${checked}")
