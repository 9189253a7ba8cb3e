#pragma once

#include <windows.h>

namespace quorvane::console::windows {

// The process's standard handle that a stream's descriptor number names:
// 0 standard input, 1 standard output, 2 standard error. The handle is
// asked for afresh each time, so the number stays the stream's only record
// of it.
inline HANDLE standard_handle(int descriptor) {
    switch (descriptor) {
        case 0: return GetStdHandle(STD_INPUT_HANDLE);
        case 2: return GetStdHandle(STD_ERROR_HANDLE);
        default: return GetStdHandle(STD_OUTPUT_HANDLE);
    }
}

}  // namespace quorvane::console::windows
