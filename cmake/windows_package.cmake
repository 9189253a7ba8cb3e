# The Windows package, quorvane-<version>-win64.zip: the program with the
# texts a Windows user reads, in Windows words and with CR LF line ends for
# the system's own text tools: README.txt (how to start it, the dialogue,
# the keys, piping, the exit codes) and LICENSE.txt, the MIT notice that
# asks to travel with every copy.
install(TARGETS quorvane RUNTIME DESTINATION .)

set(_windows_texts "")
foreach(text IN ITEMS "packaging/windows/README.txt=README.txt" "LICENSE=LICENSE.txt")
  string(REPLACE "=" ";" source_and_name "${text}")
  list(GET source_and_name 0 source)
  list(GET source_and_name 1 name)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${source})
  file(READ ${CMAKE_SOURCE_DIR}/${source} content)
  string(REPLACE "\r\n" "\n" content "${content}")
  string(REPLACE "\n" "\r\n" content "${content}")
  file(WRITE ${CMAKE_BINARY_DIR}/package/${name} "${content}")
  list(APPEND _windows_texts ${CMAKE_BINARY_DIR}/package/${name})
endforeach()
install(FILES ${_windows_texts} DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME quorvane-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
