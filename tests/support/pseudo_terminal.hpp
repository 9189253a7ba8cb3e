#pragma once

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/posix/child_process.hpp"

namespace quorvane::testing_support {

// A pseudo-terminal made by the test: the program is given the device, and
// the test plays the terminal on the controller side.
class PseudoTerminal {
public:
    PseudoTerminal() {
        controller_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (controller_ >= 0 && (::grantpt(controller_) != 0 || ::unlockpt(controller_) != 0)) close_controller();
        if (controller_ >= 0) device_ = ::ptsname(controller_);
    }
    ~PseudoTerminal() { close_controller(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool available() const { return controller_ >= 0; }
    const std::string& device() const { return device_; }

    // The device's settings as `stty -g` prints them.
    std::string settings() const {
        std::FILE* stty = ::popen(("stty -g < " + device_).c_str(), "r");
        const std::string text = read_to_end(::fileno(stty));
        ::pclose(stty);
        return text;
    }

    // The device, never as a controlling terminal. Raw: the bytes the
    // program writes arrive as written, with no LF turned into CR LF.
    int open_device(bool raw) const {
        const int device = ::open(device_.c_str(), O_RDWR | O_NOCTTY);
        if (device >= 0 && raw) {
            termios mode{};
            ::tcgetattr(device, &mode);
            ::cfmakeraw(&mode);
            ::tcsetattr(device, TCSANOW, &mode);
        }
        return device;
    }

    void type(const std::string& keys) const {
        if (::write(controller_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) std::abort();
    }

    // Everything shown until the device has been quiet for the pause, or
    // until every holder of the device has closed it.
    std::string read_shown(int pause_milliseconds) const {
        std::string shown;
        char chunk[4096];
        for (;;) {
            pollfd ready{controller_, POLLIN, 0};
            const int result = ::poll(&ready, 1, pause_milliseconds);
            if (result < 0 && errno == EINTR) continue;
            if (result <= 0) return shown;
            const ssize_t got = ::read(controller_, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return shown;
            shown.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // Reads until the text has been shown; gives false if it is not within
    // five seconds.
    bool wait_for(const std::string& text, std::string& shown) const { return read_until(controller_, text, shown); }

    // Hangs the terminal up: every later write of the device fails.
    void close_controller() {
        if (controller_ >= 0) ::close(controller_);
        controller_ = -1;
    }

private:
    int controller_ = -1;
    std::string device_;
};

}  // namespace quorvane::testing_support
