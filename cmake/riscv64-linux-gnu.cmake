# Cross-compiling for Linux on RISC-V 64 (rv64gc) with Debian's
# g++-riscv64-linux-gnu.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(_target riscv64-linux-gnu)
set(_qemu qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-toolchain.cmake)
