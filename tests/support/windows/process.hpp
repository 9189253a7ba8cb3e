#pragma once

#include <windows.h>

#include <string>

// Processes, pipes and files for the tests, the system's way.

namespace quorvane::testing_support {

struct OutputPipe {
    HANDLE read_end;
    HANDLE write_end;  // inheritable
};

OutputPipe make_output_pipe();
// Inheritable handles on the null device.
HANDLE open_nothing_for_reading();
HANDLE open_nothing_for_writing();
std::string temporary_file_name();
std::string own_program_path();
// A path of this machine's file system as the system names it.
std::string system_path(const std::string& path);

// Starts the command with the standard handles given (standard error on
// nothing) and closes them here; the child inherits every inheritable
// handle.
HANDLE start_process(const std::string& command, HANDLE input, HANDLE output);

std::string read_to_end(HANDLE handle);
int wait_for_exit_code(HANDLE process);

}  // namespace quorvane::testing_support
