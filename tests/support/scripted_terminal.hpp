#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/vt/byte_source.hpp"
#include "console/vt/terminal_io.hpp"

namespace quorvane::testing_support {

// Input bytes in bursts: within a burst each byte follows at once (as if
// read together), and the end of a burst is a pause longer than the one
// that separates keys. A burst that is terminal_event stands for an event
// of the terminal that wakes the wait for the next key. After the last
// burst the terminal has hung up.
class ScriptedBytes final : public console::terminal::ByteSource {
public:
    static inline const std::string terminal_event{"\0terminal event", 15};

    explicit ScriptedBytes(std::vector<std::string> bursts) : bursts_(std::move(bursts)) {}

    std::optional<unsigned char> take() override {
        if (given_back_) return std::exchange(given_back_, std::nullopt);
        for (; burst_ < bursts_.size(); ++burst_, index_ = 0) {
            const std::string& burst = bursts_[burst_];
            if (burst == terminal_event && index_ == 0) {
                index_ = burst.size();
                return std::nullopt;
            }
            if (index_ < burst.size()) return static_cast<unsigned char>(burst[index_++]);
        }
        return std::nullopt;
    }

    std::optional<unsigned char> take_ready() override { return take_soon(); }

    bool has_ended() const override { return !given_back_ && burst_ == bursts_.size(); }

    std::optional<unsigned char> take_soon() override {
        if (given_back_) return std::exchange(given_back_, std::nullopt);
        if (burst_ == bursts_.size() || index_ == bursts_[burst_].size()) return std::nullopt;
        return static_cast<unsigned char>(bursts_[burst_][index_++]);
    }

    void put_back(unsigned char byte) override { given_back_ = byte; }

private:
    std::vector<std::string> bursts_;
    std::size_t burst_ = 0;
    std::size_t index_ = 0;
    std::optional<unsigned char> given_back_;
};

// Every write that would go to the terminal, one string each.
class RecordingSink final : public console::terminal::OutputSink {
public:
    void send(const console::terminal::ScreenOutput& output) override {
        writes.emplace_back(output.bytes(), output.size());
    }

    std::string all() const {
        std::string joined;
        for (const std::string& write : writes) joined += write;
        return joined;
    }

    std::vector<std::string> writes;
};

}  // namespace quorvane::testing_support
