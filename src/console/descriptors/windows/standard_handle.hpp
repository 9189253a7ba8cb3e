#pragma once

#include <windows.h>

namespace quorvane::console::windows {

// The process's standard handle that a stream's descriptor number names:
// 0 standard input, 1 standard output. The handle is asked for afresh each
// time, so the number stays the stream's only record of it.
inline HANDLE standard_handle(int descriptor) {
    return GetStdHandle(descriptor == 0 ? STD_INPUT_HANDLE : STD_OUTPUT_HANDLE);
}

}  // namespace quorvane::console::windows
