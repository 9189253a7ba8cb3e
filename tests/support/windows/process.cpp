/*
 * Wraps the Win32 calls the tests need: handles on the null device, an output pipe, temporary file
 * names, the program's own path, starting a process with chosen standard handles, reading a handle
 * to its end and waiting for an exit code. Handles made here are inheritable, and start_process
 * creates the child with inheritance on, so the child receives them. start_process takes ownership
 * of the input and output handles it is given and closes them, and wait_for_exit_code closes the
 * process handle, so each handle has one owner.
 */
#include "support/windows/process.hpp"

#include <stdexcept>
#include <vector>

namespace quorvane::testing_support {

namespace {

SECURITY_ATTRIBUTES inheritable() {
    SECURITY_ATTRIBUTES attributes{};
    attributes.nLength = sizeof attributes;
    attributes.bInheritHandle = TRUE;
    return attributes;
}

HANDLE open_nothing(DWORD access) {
    SECURITY_ATTRIBUTES attributes = inheritable();
    // Both kinds of sharing let several handles on the device stay open at once.
    return CreateFileA("NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

OutputPipe make_output_pipe() {
    SECURITY_ATTRIBUTES attributes = inheritable();
    OutputPipe pipe{};
    if (!CreatePipe(&pipe.read_end, &pipe.write_end, &attributes, 0)) throw std::runtime_error("no pipe");
    // Only the write end goes to children; the read end stays with the parent.
    SetHandleInformation(pipe.read_end, HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

HANDLE open_nothing_for_reading() { return open_nothing(GENERIC_READ); }
HANDLE open_nothing_for_writing() { return open_nothing(GENERIC_WRITE); }

std::string temporary_file_name() {
    char folder[MAX_PATH];
    char name[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    // With a unique number of 0 the call also creates the empty file, under a generated name
    // starting with "qv".
    if (GetTempFileNameA(folder, "qv", 0, name) == 0) throw std::runtime_error("no temporary file");
    return name;
}

std::string own_program_path() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // The length is the count of characters copied, so the string holds no trailing bytes of the
    // buffer.
    return std::string(path, length);
}

std::string system_path(const std::string& path) {
    // A path that is empty or does not start with '/' is returned unchanged; "/tmp/a" becomes
    // "Z:\tmp\a".
    if (path.empty() || path[0] != '/') return path;
    // The whole file system of the machine appears as drive Z.
    std::string converted = "Z:" + path;
    for (char& character : converted) {
        if (character == '/') character = '\\';
    }
    return converted;
}

HANDLE start_process(const std::string& command, HANDLE input, HANDLE output) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = open_nothing_for_writing();
    PROCESS_INFORMATION process{};
    // CreateProcessA may write into its command line, so it gets a writable, terminated copy.
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    const BOOL started =
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    // These copies are closed whether or not the start succeeded; a started child holds its own.
    CloseHandle(startup.hStdError);
    CloseHandle(input);
    CloseHandle(output);
    if (!started) throw std::runtime_error("the process did not start: " + command);
    CloseHandle(process.hThread);
    return process.hProcess;
}

std::string read_to_end(HANDLE handle) {
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(handle, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
    return bytes;
}

int wait_for_exit_code(HANDLE process) {
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    // An exception code such as 0xC0000005 comes out as the negative int -1073741819.
    return static_cast<int>(code);
}

}  // namespace quorvane::testing_support
