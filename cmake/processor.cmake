# The processors the program is written for, one line each at the end: the
# folder of src/machine/ (and tests/machine/) that holds its pieces, the
# names CMake's CMAKE_SYSTEM_PROCESSOR gives it, its pointer size, Debian's
# name of it, the compile options that keep a frame record in every routine
# (the run-time error report walks the frame pointers), and how the message
# for a processor not listed names it.
#
# 32-bit ARM: GCC keeps a whole frame record (the caller's frame and the
# return location) in every routine, a routine that calls no other
# included, only in ARM code with APCS frames; Thumb code has no record a
# walk can find. A 32-bit system on a 64-bit ARM kernel, as Raspberry Pi OS
# runs on its later boards, has the kernel name the processor, and the
# compiler makes 32-bit ARM code: the pointer size tells them apart. GCC for
# RISC-V has no option for the leaf routines (doc/processors.md).

# QUORVANE_PROCESSOR names the processor's folder; the build takes its
# processor pieces from it alone, through the include path (CMakeLists.txt).
# WebAssembly (which emscripten's toolchain calls x86) has 32-bit addresses
# and its few pieces in machine/web/.
set(QUORVANE_PROCESSOR "")
set(QUORVANE_PROCESSOR_FOLDERS web)
set(quorvane_processor_names "")
if(EMSCRIPTEN)
  set(QUORVANE_PROCESSOR web)
  set(quorvane_processor_options -mno-omit-leaf-frame-pointer)
endif()

# The pointer size must be the processor's own: a 32-bit x86 build names
# x86_64 as its processor on a 64-bit machine, an x32 or ILP32 build a
# 64-bit processor with 4-byte pointers.
macro(quorvane_processor folder system_names pointer_bytes debian_name options shown_name)
  list(APPEND QUORVANE_PROCESSOR_FOLDERS ${folder})
  list(APPEND quorvane_processor_names "${shown_name}")
  if(NOT QUORVANE_PROCESSOR AND CMAKE_SYSTEM_PROCESSOR MATCHES "${system_names}"
     AND CMAKE_SIZEOF_VOID_P EQUAL ${pointer_bytes})
    set(QUORVANE_PROCESSOR ${folder})
    set(QUORVANE_DEBIAN_ARCHITECTURE ${debian_name})
    set(quorvane_processor_options ${options})
  endif()
endmacro()

#                  folder   CMAKE_SYSTEM_PROCESSOR                          pointer Debian   compile options                 named as
quorvane_processor(x86_64  "^(x86_64|AMD64|amd64)$"                         8       amd64    "-mno-omit-leaf-frame-pointer"  "x86-64")
quorvane_processor(aarch64 "^(aarch64|arm64|ARM64)$"                        8       arm64    "-mno-omit-leaf-frame-pointer"  "ARM64 (aarch64)")
quorvane_processor(arm     "^(arm|armv[678].*|armhf|aarch64|arm64|ARM64)$"  4       armhf    "-marm;-mapcs-frame"            "32-bit ARM (armhf)")
quorvane_processor(riscv64 "^riscv64$"                                      8       riscv64  ""                              "RISC-V 64 (riscv64)")

if(NOT QUORVANE_PROCESSOR)
  list(POP_BACK quorvane_processor_names last_name)
  list(JOIN quorvane_processor_names ", " served)
  message(FATAL_ERROR "quorvane runs on ${served} and ${last_name} processors only; this build is for "
                      "${CMAKE_SYSTEM_PROCESSOR} with ${CMAKE_SIZEOF_VOID_P}-byte pointers")
endif()
add_compile_options(${quorvane_processor_options})
