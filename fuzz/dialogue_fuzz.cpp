// The whole dialogue on arbitrary standard input, inside this process: the
// plain binding's line reader takes the input from memory, standard output
// goes into memory, and the run-time error stop and the normal end both come
// back here instead of ending the process. The dialogue's state, both
// standard streams, the pending code and the floating-point setting are set
// up afresh before every run, as the start-up sets them.
//
// Every input must end only as the dialogue can end: the normal end, or a
// stop for the end of the input (100), text that is not a number (106) or a
// number too large to store (205). The output must begin with the banner,
// end every line CR LF, and close with the credits line at the normal end;
// a second run of the same input must give the same outcome and the same
// bytes, so nothing of one run may leak into the next.
//
// The stop for a number too large is the x87 unit's overflow fault, which
// arrives as SIGFPE; a handler of this target's own turns it into the stop,
// as the program's fault handler does, and jumps back here.

#include <signal.h>

#include <cfenv>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "console/descriptors/descriptor_reading.hpp"
#include "console/plain/plain_binding.hpp"
#include "dialogue/dialogue_loop.hpp"
#include "lifecycle/faults/linux/fault_numbers.hpp"
#include "lifecycle/run/floating_point_setup.hpp"
#include "streams/pending_error.hpp"
#include "streams/run_time_errors.hpp"
#include "streams/text_stream.hpp"
#include "support/dialogue_texts.hpp"

namespace {

using namespace quorvane;
namespace texts = testing_support::dialogue_texts;

void check(bool property) {
    if (!property) __builtin_trap();
}

// ---- Standard input from memory, through the plain binding's line reader.

struct MemoryInput {
    const std::uint8_t* bytes = nullptr;
    std::size_t count = 0;
    std::size_t next = 0;
};

MemoryInput memory_input;

long read_from_memory(int, void* bytes, std::size_t capacity) {
    const std::size_t left = memory_input.count - memory_input.next;
    const std::size_t taken = left < capacity ? left : capacity;
    std::memcpy(bytes, memory_input.bytes + memory_input.next, taken);
    memory_input.next += taken;
    return static_cast<long>(taken);
}

// ---- Standard output into memory. Reserved once, so that a run allocates
// nothing unless its output outgrows every earlier one.

std::string shown;

void show_in_memory(streams::TextStream& stream) {
    shown.append(reinterpret_cast<const char*>(stream.buffer), static_cast<std::size_t>(stream.position));
    stream.position = 0;
}

void open_over_memory(streams::TextStream& stream) {
    console::open_on_plain_descriptor(stream);
    if (stream.mode == streams::StreamMode::output) stream.pass_on_when_full = show_in_memory;
}

// ---- The ways back from the dialogue.

constexpr streams::ErrorCode normal_end = 0;

sigjmp_buf back_to_harness;
volatile streams::ErrorCode stop_number = normal_end;
const void* volatile stop_location = nullptr;

[[noreturn]] void return_from_stop(streams::ErrorCode number, const void* location, const void*) {
    stop_number = number;
    stop_location = location;
    siglongjmp(back_to_harness, 1);
}

// The fault comes from the wait in an I/O check of the dialogue, never from
// inside a library routine, so leaving the handler by a jump abandons no
// half-done work. The kernel hands a signal handler a floating-point unit in
// its initial state, and the jump keeps it so: no exception is left pending
// to fire again.
void on_floating_point_fault(int signal, siginfo_t* info, void* context) {
    return_from_stop(lifecycle::fault_number(signal, info->si_code, false).number,
                     reinterpret_cast<const void*>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]),
                     nullptr);
}

// libFuzzer installs its own handler for SIGFPE once it has started; this
// one replaces it, for the runs only.
void install_floating_point_fault_handler() {
    struct sigaction action {};
    action.sa_sigaction = on_floating_point_fault;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(SIGFPE, &action, nullptr);
}

// ---- One run.

dialogue::DialogueState dialogue_state;

void set_up_run(const std::uint8_t* data, std::size_t size) {
    lifecycle::set_up_floating_point();
    memory_input = {data, size, 0};
    shown.clear();
    console::replace_descriptor_read(read_from_memory);
    streams::assign_stream(streams::standard_output(), 1, open_over_memory);
    streams::open_stream(streams::standard_output(), streams::StreamMode::output);
    streams::assign_stream(streams::standard_input(), 0, open_over_memory);
    streams::open_stream(streams::standard_input(), streams::StreamMode::input);
    streams::install_error_stop(return_from_stop);
    streams::clear_pending_error();
    dialogue_state = dialogue::DialogueState{};
    stop_number = normal_end;
    stop_location = nullptr;
}

// Gives the outcome: the normal end or the number of the stop.
streams::ErrorCode run_dialogue_once(const std::uint8_t* data, std::size_t size) {
    set_up_run(data, size);
    // The handler leaves the signal mask as it was, so the jump need not
    // restore it.
    if (sigsetjmp(back_to_harness, 0) == 0) {
        dialogue::run_dialogue(dialogue_state);
    }
    // What the exit sequence does with the dialogue's held output.
    streams::pass_on_held_output(streams::standard_output());
    return stop_number;
}

// ---- The properties.

bool every_line_ends_cr_lf(std::string_view text) {
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        if (at == 0 || text[at - 1] != '\r') return false;
    }
    return true;
}

bool is_a_dialogue_end(streams::ErrorCode outcome) {
    return outcome == normal_end || outcome == streams::error_end_of_input || outcome == streams::error_not_a_number ||
           outcome == streams::error_floating_point_overflow;
}

const char* violated_property(streams::ErrorCode outcome, std::string_view output) {
    if (!is_a_dialogue_end(outcome)) return "the dialogue ended in a way it cannot end";
    if (outcome != normal_end && stop_location == nullptr) return "the stop came without its location";
    if (!output.starts_with(texts::piped_banner)) return "the output does not begin with the banner";
    if (!every_line_ends_cr_lf(output)) return "a line of the output does not end CR LF";
    if (outcome == normal_end && !output.ends_with(texts::piped_credits_line)) {
        return "the normal end came without the credits line last";
    }
    return nullptr;
}

[[noreturn]] void fail(const char* what, streams::ErrorCode outcome, std::string_view output) {
    std::fprintf(stderr, "dialogue_fuzz: %s (outcome %d)\n--- output:\n%.*s\n", what, outcome,
                 static_cast<int>(output.size()), output.data());
    __builtin_trap();
}

// A number too large for a double must still stop the dialogue as an
// overflow here, or the floating-point setting of the runs is not the
// program's and the target would miss every fault of that kind.
void check_overflow_stops_the_dialogue() {
    static constexpr std::string_view too_large = "Y\n1e4000\n";
    const auto outcome = run_dialogue_once(reinterpret_cast<const std::uint8_t*>(too_large.data()), too_large.size());
    if (outcome != streams::error_floating_point_overflow) {
        fail("an overflow did not stop the dialogue", outcome, shown);
    }
}

// The fuzzer's own arithmetic runs with every exception masked; the
// program's setting unmasks three of them.
struct FuzzerFloatingPoint {
    std::fenv_t saved;
    FuzzerFloatingPoint() { std::fegetenv(&saved); }
    ~FuzzerFloatingPoint() { std::fesetenv(&saved); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzerFloatingPoint fuzzer_floating_point;
    static const bool set_up = [] {
        install_floating_point_fault_handler();
        shown.reserve(1 << 20);
        check_overflow_stops_the_dialogue();
        return true;
    }();
    check(set_up);

    const streams::ErrorCode outcome = run_dialogue_once(data, size);
    if (const char* what = violated_property(outcome, shown)) fail(what, outcome, shown);

    static std::string first_output;
    first_output.assign(shown);
    const streams::ErrorCode second_outcome = run_dialogue_once(data, size);
    if (second_outcome != outcome || shown != first_output) {
        fail("the same input gave another outcome or other bytes the second time", second_outcome, shown);
    }
    return 0;
}
