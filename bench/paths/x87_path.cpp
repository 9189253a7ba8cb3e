// The x87 path. Its build (bench/CMakeLists.txt) compiles the program's
// own rendering and conversion a second time, under the namespace
// x87_numbers, so that they stand beside the software path's in one
// benchmark program whichever path the program itself takes.
#include "paths/path_functions.hpp"

namespace quorvane::bench {
const ExtendedPath x87_path = {"x87", widen, render, convert};
}  // namespace quorvane::bench
