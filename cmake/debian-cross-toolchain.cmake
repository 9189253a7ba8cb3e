# The part every toolchain file for Debian's Linux cross compilers shares:
# the compilers of the target triplet, libraries and headers from its root
# only, GoogleTest built from the system's sources, and the programs run
# under qemu-user. This machine cannot start such a program by itself; -L
# gives qemu the target's loader and libraries, which the cross compiler's
# packages install under the root. The including file sets _target (the
# triplet), _qemu and CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER   ${_target}-gcc)
set(CMAKE_CXX_COMPILER ${_target}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${_target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# GoogleTest for this target is built from the sources that come with the
# system's googletest package.
set(QUORVANE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources built for the target")

set(CMAKE_CROSSCOMPILING_EMULATOR ${_qemu} -L /usr/${_target}
    CACHE STRING "Runs the cross-built programs" FORCE)
