#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.hpp"

namespace quorvane::testing_support {

// How the pane runs the program.
struct PaneSetup {
    // Printed before the program starts.
    std::string output_before;
    // Shell assignments the program is started with.
    std::string environment = "LC_ALL= LC_CTYPE= LANG=C.UTF-8";
    // A shell command run just before the program, such as a trap.
    std::string shell_setup;
    // Every byte the pane's programs write is kept, from the very start, for
    // raw_output().
    bool record_output = false;
};

// The built program in a real terminal emulator: a detached tmux session of
// a fixed size on a private server whose socket lives in the session's own
// temporary directory, typed into with send-keys and read with
// capture-pane. The pane runs a shell script that saves the terminal state,
// optionally prints something first, runs the program, and saves its exit
// status and the terminal state after it; or, as interactive_shell, an
// interactive bash with job control, into which the test types commands.
// The destructor removes the server, its socket and the directory.
class TmuxSession {
public:
    static constexpr auto patience = std::chrono::seconds(15);

    TmuxSession(int columns, int rows, const std::string& output_before = "")
        : TmuxSession(columns, rows, with_output_before(output_before)) {}

    TmuxSession(int columns, int rows, const PaneSetup& setup) : rows_(rows) {
        make_directory();
        std::ofstream script(directory_ + "/pane.sh");
        // A trap (not an ignore) keeps the shell alive through Ctrl+C while
        // the program gets SIGINT with its default disposition.
        // No core file is left behind by a signal that dumps one.
        script << "trap : INT\n"
               << "ulimit -c 0\n"
               << "echo $$ > '" << directory_ << "/shell.pid'\n"
               << "stty -g > '" << directory_ << "/stty.before'\n"
               << "printf '%s' '" << setup.output_before << "'\n"
               << setup.shell_setup << "\n"
               << setup.environment << " '" << QUORVANE_BINARY << "'\n"
               << "echo $? > '" << directory_ << "/status.tmp'\n"
               << "stty -g > '" << directory_ << "/stty.after'\n"
               << "mv '" << directory_ << "/status.tmp' '" << directory_ << "/status'\n"
               << "exec sleep 3600\n";
        script.close();
        start(columns, "sh " + directory_ + "/pane.sh", setup.record_output);
    }

    // An interactive shell with job control and the prompt "$ ", not yet
    // running the program: bash, or the command given (such as "dash -i").
    static std::unique_ptr<TmuxSession> interactive_shell(int columns, int rows,
                                                          const std::string& shell = "bash --norc --noprofile -i") {
        std::unique_ptr<TmuxSession> session(new TmuxSession(rows));
        std::ofstream script(session->directory_ + "/pane.sh");
        script << "ulimit -c 0\n"
               << "echo $$ > '" << session->directory_ << "/shell.pid'\n"
               << "exec env PS1='$ ' LC_ALL= LC_CTYPE= LANG=C.UTF-8 " << shell << "\n";
        script.close();
        session->start(columns, "sh " + session->directory_ + "/pane.sh", false);
        return session;
    }

    // Whether tmux can be started at all; terminal tests skip without it.
    static bool available() {
        static const bool found = [] {
            const char* const arguments[] = {"tmux", "-V", nullptr};
            const int null_device = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
            const pid_t child = start_program(arguments, {-1, null_device, null_device});
            if (null_device >= 0) ::close(null_device);
            if (child < 0) return false;
            const int status = wait_for_end(child);
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }();
        return found;
    }

    ~TmuxSession() {
        if (started_) tmux({"kill-server"});
        std::system(("rm -rf '" + directory_ + "'").c_str());
    }

    // A file in the session's directory, for a shell in the pane to write.
    std::string file_path(const std::string& name) const { return directory_ + "/" + name; }
    // Its first line; empty while it does not exist.
    std::string file_text(const std::string& name) {
        std::ifstream file(directory_ + "/" + name);
        std::string text;
        std::getline(file, text);
        return text;
    }

    // Every byte written to the pane so far, with record_output.
    std::string raw_output() {
        std::ifstream file(directory_ + "/raw_output", std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    // Sets the window's size, as a user dragging its edge does.
    void resize(int columns, int rows) {
        rows_ = rows;
        tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
    }

    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Bytes as the terminal's keyboard sends them, in one burst.
    void type(const std::string& bytes) {
        std::vector<std::string> arguments{"send-keys", "-H"};
        char hex[3];
        for (const char byte : bytes) {
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(byte));
            arguments.emplace_back(hex);
        }
        tmux(arguments);
    }

    // The visible rows, trailing blanks dropped, padded to the window height.
    std::vector<std::string> screen() {
        std::vector<std::string> rows = lines_of(tmux({"capture-pane", "-p"}));
        rows.resize(static_cast<std::size_t>(rows_));
        return rows;
    }

    // Everything the pane has shown: the rows scrolled into its history,
    // then the visible ones; empty rows at the bottom dropped.
    std::vector<std::string> history() {
        std::vector<std::string> rows = lines_of(tmux({"capture-pane", "-p", "-S", "-"}));
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        return rows;
    }

    // 0-based column and row of the terminal's cursor.
    std::pair<int, int> cursor() {
        std::istringstream position(tmux({"display-message", "-p", "#{cursor_x} #{cursor_y}"}));
        std::pair<int, int> cursor{-1, -1};
        position >> cursor.first >> cursor.second;
        return cursor;
    }

    // Polls until the condition holds; false when it never did in time.
    bool wait_until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return condition();
    }

    bool wait_for_screen(const std::vector<std::string>& expected) {
        std::vector<std::string> padded = expected;
        padded.resize(static_cast<std::size_t>(rows_));
        return wait_until([&] { return screen() == padded; });
    }

    // Waits until some visible row is exactly the text.
    bool wait_for_row(const std::string& text) {
        return wait_until([&] {
            for (const std::string& row : screen()) {
                if (row == text) return true;
            }
            return false;
        });
    }

    // The program's exit status as the shell saw it (128 + signal number
    // after a signal), once it has ended; -1 when it does not end in time.
    int exit_status() {
        int status = -1;
        wait_until([&] {
            std::ifstream file(directory_ + "/status");
            return static_cast<bool>(file >> status);
        });
        return status;
    }

    std::string terminal_state_before() { return file_text("stty.before"); }
    std::string terminal_state_after() { return file_text("stty.after"); }

    // The program's process id, once the shell has started it.
    int program_pid() {
        int program = -1;
        wait_until([&] {
            const std::string shell = file_text("shell.pid");
            if (shell.empty()) return false;
            std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
            return static_cast<bool>(children >> program);
        });
        return program;
    }

private:
    static PaneSetup with_output_before(const std::string& output_before) {
        PaneSetup setup;
        setup.output_before = output_before;
        return setup;
    }

    explicit TmuxSession(int rows) : rows_(rows) { make_directory(); }

    void make_directory() {
        char directory_template[] = "/tmp/quorvane-tmux-XXXXXX";
        if (::mkdtemp(directory_template) == nullptr) throw std::runtime_error("no temporary directory");
        directory_ = directory_template;
    }

    // The session and, when asked, the recording of its output start in one
    // command list, so the pane's first bytes are recorded too.
    void start(int columns, const std::string& command, bool record_output) {
        std::vector<std::string> arguments{
            "-f", "/dev/null",           "new-session", "-d", "-x", std::to_string(columns),
            "-y", std::to_string(rows_), command};
        if (record_output) {
            arguments.insert(arguments.end(), {";", "pipe-pane", "cat > '" + directory_ + "/raw_output'"});
        }
        started_ = true;
        try {
            tmux(arguments);
            // The size stays as set, whatever clients come and go.
            tmux({"set-option", "-g", "window-size", "manual"});
        } catch (...) {
            // No destructor runs for an object whose constructor throws.
            std::system(("rm -rf '" + directory_ + "'").c_str());
            throw;
        }
    }

    static std::vector<std::string> lines_of(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    // Runs tmux on the private server and gives what it printed.
    std::string tmux(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"tmux", "-u", "-S", directory_ + "/socket"});
        std::vector<const char*> argv;
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        argv.push_back(nullptr);

        return run_to_end(argv.data()).output;
    }

    int rows_;
    std::string directory_;
    bool started_ = false;
};

// Terminal tests skip, with the reason, where tmux is not installed.
class TerminalTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed, so there is no terminal to run in";
    }
};

}  // namespace quorvane::testing_support
