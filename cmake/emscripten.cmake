# WebAssembly with Debian's emscripten: the program for the web page and the
# one Node.js runs through pipes (web/CMakeLists.txt).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# em++ runs its JavaScript optimiser under node, which looks for its modules
# (acorn) where Debian keeps them only when told.
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The toolchain would run programs under node with a threads flag that node
# 20 refuses.
find_program(QUORVANE_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVANE_NODE} CACHE FILEPATH "Runs the WebAssembly programs" FORCE)
