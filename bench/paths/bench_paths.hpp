#pragma once

#include <string>
#include <vector>

#include "paths/extended_paths.hpp"

namespace quorvane::bench {

// The paths this benchmark program holds: the x87 unit's where there is one.
inline std::vector<const ExtendedPath*> measured_paths() {
    std::vector<const ExtendedPath*> paths;
#if QUORVANE_BENCH_X87_PATH
    paths.push_back(&x87_path);
#endif
    paths.push_back(&soft_path);
    return paths;
}

inline std::vector<std::string> path_names() {
    std::vector<std::string> names;
    for (const ExtendedPath* path : measured_paths()) names.emplace_back(path->name);
    return names;
}

}  // namespace quorvane::bench
