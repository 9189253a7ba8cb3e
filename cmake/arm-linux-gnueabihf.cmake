# Cross-compiling for Linux on 32-bit ARM (Debian armhf: ARMv7, hard-float)
# with Debian's g++-arm-linux-gnueabihf.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(_target arm-linux-gnueabihf)
set(_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-toolchain.cmake)
