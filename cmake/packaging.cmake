# Installation and the Debian package. `cmake --install` and the package
# put the same files in place: the program, stripped (the run-time error
# report gives locations as offsets in the image, never symbol names), the
# manual page and, under share/doc/quorvane, the copyright and changelog.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The manual page and the changelog are installed compressed, as Debian
# keeps them; -n leaves the time out of the header so the same text always
# gives the same bytes. They are made with the program, so that building the
# program target alone is enough to install.
find_program(QUORVANE_GZIP gzip)
set(quorvane_compressed_documents "")
foreach(document IN ITEMS man/quorvane.1 packaging/changelog)
  get_filename_component(name ${document} NAME)
  if(QUORVANE_GZIP)
    set(compressed ${CMAKE_BINARY_DIR}/documents/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${document} ${CMAKE_BINARY_DIR}/documents/${name}
      COMMAND ${QUORVANE_GZIP} -9nf ${CMAKE_BINARY_DIR}/documents/${name}
      DEPENDS ${CMAKE_SOURCE_DIR}/${document} VERBATIM)
    list(APPEND quorvane_compressed_documents ${compressed})
    set(quorvane_installed_${name} ${compressed})
  else()
    set(quorvane_installed_${name} ${CMAKE_SOURCE_DIR}/${document})
  endif()
endforeach()
add_custom_target(quorvane_documents DEPENDS ${quorvane_compressed_documents})
add_dependencies(quorvane quorvane_documents)

# Every install strips the program, with or without --strip.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${quorvane_installed_quorvane.1} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${quorvane_installed_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `cpack -G DEB` in the build folder gives quorvane_<version>_amd64.deb
# (_arm64.deb, _armhf.deb and _riscv64.deb from the ARM64, 32-bit ARM and
# RISC-V builds), installed under /usr.
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "the quorvane developers")
set(CPACK_PACKAGE_CONTACT "quorvane developers <quorvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "equation of the straight line through two points")
# The summary above is the first line of the package's description; this
# is the rest of it.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "An interactive console program: it asks for two points and prints the\n"
    "equation of the straight line through them, in slope-intercept or in\n"
    "point-slope form, optionally with a walkthrough of how the slope is\n"
    "formed. It does its own line editing on the terminal, renders numbers in\n"
    "80-bit extended precision with its own fixed-point algorithm, and works\n"
    "with piped input and output too.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's name of the processor (cmake/processor.cmake).
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${QUORVANE_DEBIAN_ARCHITECTURE})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The library dependencies are read from the program by dpkg-shlibdeps
# (dpkg-dev) where it is installed; elsewhere, and for a program cross-built
# for a processor whose libraries dpkg does not know here, they are named by
# hand.
find_program(QUORVANE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUORVANE_DPKG_SHLIBDEPS AND NOT CMAKE_CROSSCOMPILING)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
endif()
include(CPack)
