// The software path. Its build (bench/CMakeLists.txt) compiles the
// program's own rendering and conversion a second time, under the
// namespace soft_numbers, so that they stand beside the x87 path's in one
// benchmark program whichever path the program itself takes.
#include "paths/path_functions.hpp"

namespace quorvane::bench {
const ExtendedPath soft_path = {"soft", widen, render, convert};
}  // namespace quorvane::bench
