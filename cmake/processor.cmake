# QUORVANE_PROCESSOR names the processor's folders (x86_64, aarch64, arm,
# riscv64) that the build takes its processor pieces from.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(QUORVANE_PROCESSOR x86_64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$" AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  # A 32-bit system on a 64-bit ARM kernel, as Raspberry Pi OS runs on its
  # later boards: the kernel names the processor, the compiler makes 32-bit
  # ARM code.
  set(QUORVANE_PROCESSOR arm)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  set(QUORVANE_PROCESSOR aarch64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(arm|armv[678].*|armhf)$")
  # 32-bit ARM with the hard-float calling convention: Debian's armhf, the
  # ARMv7 of Raspberry Pi OS.
  set(QUORVANE_PROCESSOR arm)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^riscv64$")
  set(QUORVANE_PROCESSOR riscv64)
elseif(EMSCRIPTEN)
  # WebAssembly (which emscripten's toolchain calls x86): 32-bit addresses
  # but 64-bit words, and its few pieces lie with the page's, in web/.
  set(QUORVANE_PROCESSOR web)
else()
  set(QUORVANE_PROCESSOR "")
endif()
# The pointer size must be the processor's own: a 32-bit x86 build names
# x86_64 as its processor on a 64-bit machine, an x32 or ILP32 build a
# 64-bit processor with 4-byte pointers.
set(quorvane_pointer_bytes 8)
if(QUORVANE_PROCESSOR STREQUAL "arm" OR EMSCRIPTEN)
  set(quorvane_pointer_bytes 4)
endif()
if(NOT QUORVANE_PROCESSOR OR NOT CMAKE_SIZEOF_VOID_P EQUAL quorvane_pointer_bytes)
  message(FATAL_ERROR "quorvane runs on x86-64, ARM64 (aarch64), 32-bit ARM (armhf) and RISC-V 64 (riscv64) "
                      "processors only; this build is for ${CMAKE_SYSTEM_PROCESSOR} with "
                      "${CMAKE_SIZEOF_VOID_P}-byte pointers")
endif()
if(QUORVANE_PROCESSOR STREQUAL "arm")
  # The run-time error report walks the frame pointers. GCC keeps a whole
  # frame record (the caller's frame and the return location) in every
  # routine, a routine that calls no other included, only in ARM code with
  # APCS frames; Thumb code has no record a walk can find.
  add_compile_options(-marm -mapcs-frame)
endif()
