# Cross-compiling for Linux on RISC-V 64 (rv64gc) with Debian's
# g++-riscv64-linux-gnu.
# This machine cannot start such a program by itself, so tests and test
# discovery run it under qemu-user; -L gives qemu the target's loader and
# libraries, which the cross compiler's packages install under the root
# below.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR riscv64)

set(_target riscv64-linux-gnu)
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

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64 -L /usr/${_target}
    CACHE STRING "Runs the cross-built programs" FORCE)
