# QUORVANE_PROCESSOR names the processor's folders (x86_64, aarch64) that
# the build takes its processor pieces from.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(QUORVANE_PROCESSOR x86_64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  set(QUORVANE_PROCESSOR aarch64)
elseif(EMSCRIPTEN)
  # WebAssembly (which emscripten's toolchain calls x86): 32-bit addresses
  # but 64-bit words, and its few pieces lie with the page's, in web/.
  set(QUORVANE_PROCESSOR web)
else()
  set(QUORVANE_PROCESSOR "")
endif()
if(NOT QUORVANE_PROCESSOR OR (NOT EMSCRIPTEN AND NOT CMAKE_SIZEOF_VOID_P EQUAL 8))
  message(FATAL_ERROR "quorvane runs on 64-bit x86-64 and ARM64 (aarch64) processors only; "
                      "this build is for ${CMAKE_SYSTEM_PROCESSOR} with ${CMAKE_SIZEOF_VOID_P}-byte pointers")
endif()
