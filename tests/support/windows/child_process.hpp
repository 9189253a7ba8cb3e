#pragma once

#include <windows.h>

#include <string>

// There is no fork: the child is the test program started again on the
// same test alone, told which of the test's run_in_child calls to carry
// out. The calls before that one give the child the results the parent saw
// for them, so the test takes the same path in the child up to that call.

namespace quorvane::testing_support {

struct ChildRun {
    std::string output;  // every byte written on the child's standard output
    int exit_code;
    int signal;  // always 0: a fault ends a process with an exception code
};

namespace windows_child {

// Starts the test program on the current test with the child's call number
// and the earlier results; gives every byte the body wrote and how it
// ended.
ChildRun run_call_in_child(int call);

// In the child: true for the call to carry out, after setting standard
// input to nothing and standard output to the parent's pipe.
bool is_the_call_to_run(int call);

// In the child, for a call before that one: what the parent saw.
ChildRun earlier_result(int call);

// Counts the run_in_child calls of the current test, from 1.
int next_call_number();

// Records a result in the parent, for later calls' children.
void remember_result(int call, const ChildRun& run);

[[noreturn]] void end_child();

}  // namespace windows_child

// The body runs with standard input on nothing and standard output on a
// pipe; a body that returns ends the child with exit code 0.
template <typename Body>
ChildRun run_in_child(Body body) {
    const int call = windows_child::next_call_number();
    if (windows_child::is_the_call_to_run(call)) {
        body();
        windows_child::end_child();
    }
    if (std::getenv("QUORVANE_CHILD_CALL") != nullptr) return windows_child::earlier_result(call);
    ChildRun run = windows_child::run_call_in_child(call);
    windows_child::remember_result(call, run);
    return run;
}

}  // namespace quorvane::testing_support
