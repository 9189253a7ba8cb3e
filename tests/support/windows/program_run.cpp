/*
 * Runs the program under test as a separate process with the given bytes on its standard input,
 * and gives back what it wrote on standard output and its exit code. The output comes either
 * through a pipe read while the program runs or through a temporary file read after it exits. In
 * both cases the input comes from a temporary file, and start_process closes the parent's copies
 * of the standard handles.
 */
#include "support/program_run.hpp"

#include <stdexcept>

#include "support/windows/process.hpp"

namespace quorvane::testing_support {

namespace {

// The input goes through a temporary file, so a large input never blocks
// against a program that stops reading early.
HANDLE input_file(const std::string& input, std::string& name) {
    // The file already exists; CREATE_ALWAYS truncates it, and delete-on-close removes it once the
    // parent's handle, closed in start_process, and the child's are closed.
    name = temporary_file_name();
    // Inheritable, so the child receives it as standard input.
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE file = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, &attributes,
                                    CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("no temporary input file");
    DWORD written = 0;
    WriteFile(file, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
    // Writing left the position at the end; the child's inherited handle shares this position, so
    // it must be rewound.
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    return file;
}

// The quotes keep a path with spaces as one argument.
std::string program_command() { return "\"" + system_path(QUORVANE_BINARY) + "\""; }

}  // namespace

ProgramRun run_program(const std::string& input) {
    std::string input_name;
    const HANDLE input_handle = input_file(input, input_name);
    OutputPipe pipe = make_output_pipe();
    const HANDLE process = start_process(program_command(), input_handle, pipe.write_end);
    // Read before waiting, so a program that fills the pipe is never blocked.
    std::string output = read_to_end(pipe.read_end);
    CloseHandle(pipe.read_end);
    return {std::move(output), wait_for_exit_code(process), 0};
}

ProgramRun run_program_into_file(const std::string& input) {
    std::string input_name;
    const HANDLE input_handle = input_file(input, input_name);
    const std::string output_name = temporary_file_name();
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // The program's standard output is a disk file here, not a pipe.
    const HANDLE output_handle = CreateFileA(output_name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                             &attributes, CREATE_ALWAYS, 0, nullptr);
    const HANDLE process = start_process(program_command(), input_handle, output_handle);
    const int exit_code = wait_for_exit_code(process);
    // A new handle is needed because start_process closed the write handle; it reads from the
    // start.
    const HANDLE reader = CreateFileA(output_name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    std::string output = read_to_end(reader);
    CloseHandle(reader);
    // Only the output file is deleted here; the input file went with its last handle.
    DeleteFileA(output_name.c_str());
    return {std::move(output), exit_code, 0};
}

}  // namespace quorvane::testing_support
