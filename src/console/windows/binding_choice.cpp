/*
 * Binds the standard streams to the console window only when both descriptor 0 and descriptor 1
 * are console handles, and to plain descriptors otherwise.
 */
#include <windows.h>

#include "console/binding_choice.hpp"
#include "console/descriptors/windows/standard_handle.hpp"
#include "console/plain/plain_binding.hpp"
#include "console/windows/console_binding.hpp"

namespace quorvane::console {

namespace {

bool is_console(int descriptor) {
    DWORD mode = 0;
    return GetConsoleMode(windows::standard_handle(descriptor), &mode) != 0;
}

}  // namespace

ConsoleBinding bind_by_platform() {
    return is_console(0) && is_console(1) ? windows::bind_windows_console() : bind_plain_descriptors();
}

}  // namespace quorvane::console
