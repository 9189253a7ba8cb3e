# Inside each layer, and inside tests/, the pieces built for one platform or
# one processor only lie in a folder named after it, with the same file
# names as their siblings for the others; everything outside such a folder
# is built everywhere. A build keeps the folders of its own target and
# leaves out every other, wherever they lie in the path, so that
# console/descriptors/posix/ or machine/x86_64/linux/ need no rule of their
# own. The processors' folders lie in machine/ alone and are named in
# cmake/processor.cmake; the extended arithmetic's two implementations lie
# in x87/ and soft/ folders.
set(QUORVANE_ALL_PLATFORM_FOLDERS posix linux windows web node ${QUORVANE_PROCESSOR_FOLDERS} x87 soft)
list(REMOVE_DUPLICATES QUORVANE_ALL_PLATFORM_FOLDERS)
if(WIN32)
  set(QUORVANE_PLATFORM_FOLDERS windows ${QUORVANE_PROCESSOR})
elseif(EMSCRIPTEN)
  # WebAssembly under emscripten is a POSIX system without signals, a
  # terminal device or a processor's faults: the page's pieces (web/, which
  # call into the page's JavaScript) and the Node.js program's (node/) stand
  # in for their namesakes in posix/ beside them.
  set(QUORVANE_PLATFORM_FOLDERS posix web node)
else()
  set(QUORVANE_PLATFORM_FOLDERS posix linux ${QUORVANE_PROCESSOR})
endif()

# Removes from the list the files that lie in a folder of another target.
# Only the path inside the project counts: the folders the project itself
# lies in may have any name.
function(quorvane_keep_platform_files list_variable)
  set(other_folders ${QUORVANE_ALL_PLATFORM_FOLDERS})
  list(REMOVE_ITEM other_folders ${QUORVANE_PLATFORM_FOLDERS})
  list(JOIN other_folders "|" alternatives)
  set(kept "")
  foreach(file IN LISTS ${list_variable})
    file(RELATIVE_PATH inside_project "${PROJECT_SOURCE_DIR}" "${file}")
    if(NOT alternatives OR NOT "/${inside_project}" MATCHES "/(${alternatives})/")
      list(APPEND kept "${file}")
    endif()
  endforeach()
  if(EMSCRIPTEN)
    foreach(file IN LISTS kept)
      if(file MATCHES "^(.*)/(web|node)/([^/]*)$")
        list(REMOVE_ITEM kept "${CMAKE_MATCH_1}/posix/${CMAKE_MATCH_3}")
      endif()
    endforeach()
  endif()
  set(${list_variable} ${kept} PARENT_SCOPE)
endfunction()

# The software extended arithmetic (soft/) serves every processor without
# the x87 unit, and x86-64 when QUORVANE_SOFT_EXTENDED asks for it.
if(QUORVANE_SOFT_EXTENDED OR EMSCRIPTEN OR NOT QUORVANE_PROCESSOR STREQUAL "x86_64")
  set(QUORVANE_SOFT_EXTENDED_BUILD ON)
  list(APPEND QUORVANE_PLATFORM_FOLDERS soft)
else()
  set(QUORVANE_SOFT_EXTENDED_BUILD OFF)
  list(APPEND QUORVANE_PLATFORM_FOLDERS x87)
endif()
