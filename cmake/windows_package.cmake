# The Windows package: a zip with the program and its manual as plain text,
# named quorvane-<version>-win64.zip.
install(TARGETS quorvane RUNTIME DESTINATION .)

find_program(QUORVANE_GROFF groff)
set(_manual_text ${CMAKE_BINARY_DIR}/quorvane.txt)
if(QUORVANE_GROFF)
  # The manual page as the terminal would show it, without the overstrikes
  # and escape sequences that a text file has no use for; CR LF line ends
  # for the system's own text tools.
  add_custom_command(
    OUTPUT ${_manual_text}
    COMMAND sh -c "'${QUORVANE_GROFF}' -man -Tascii -P-cbou '${CMAKE_SOURCE_DIR}/man/quorvane.1' | sed 's/$/\\r/' > '${_manual_text}'"
    DEPENDS ${CMAKE_SOURCE_DIR}/man/quorvane.1
    VERBATIM)
  add_custom_target(quorvane_manual_text ALL DEPENDS ${_manual_text})
  install(FILES ${_manual_text} DESTINATION .)
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME quorvane-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
