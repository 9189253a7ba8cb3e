# Cross-compiling for native Windows x86-64 with the MinGW-w64 g++ that uses
# POSIX threads (std::thread, std::mutex work; the win32 flavour lacks them).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
# Said at once, with the package to install, rather than as a compiler
# CMake cannot find.
find_program(QUORVANE_MINGW_CXX ${_mingw}-g++-posix)
if(NOT QUORVANE_MINGW_CXX)
  message(FATAL_ERROR "The Windows build needs MinGW-w64's g++ with POSIX threads, ${_mingw}-g++-posix; "
                      "on Debian, as root: apt-get install g++-mingw-w64-x86-64-posix")
endif()
set(CMAKE_C_COMPILER   ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER  ${_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Link libgcc, libstdc++ and winpthread into the .exe so that Wine (and a
# plain Windows machine) needs no MinGW DLLs next to it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# GoogleTest for this target is built from the sources that come with the
# system's googletest package.
set(QUORVANE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources built for the target")

# Tests and discovery run the .exe under Wine through wine-run.sh, which keeps
# a warm server whose helpers do not hold ctest's output pipe. The prefix lives
# in a temporary folder so that a build never touches ~/.wine; WINEDEBUG=-all
# silences Wine's own diagnostics, which would otherwise mix with stderr.
if(DEFINED ENV{QUORVANE_WINEPREFIX})
  set(_wineprefix "$ENV{QUORVANE_WINEPREFIX}")
elseif(DEFINED ENV{TMPDIR})
  set(_wineprefix "$ENV{TMPDIR}/quorvane-wineprefix")
else()
  set(_wineprefix "/tmp/quorvane-wineprefix")
endif()
set(QUORVANE_WINEPREFIX ${_wineprefix} CACHE PATH "The Wine prefix the tests run in" FORCE)
set(CMAKE_CROSSCOMPILING_EMULATOR
    /usr/bin/env WINEDEBUG=-all WINEPREFIX=${_wineprefix}
    ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh
    CACHE STRING "Runs the cross-built programs" FORCE)
