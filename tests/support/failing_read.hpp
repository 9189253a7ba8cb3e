#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "console/descriptors/descriptor_reading.hpp"

namespace quorvane::testing_support {

// A read that first fails a number of times with one errno, as a system's
// read can even after poll said the descriptor was ready, and then reads.
struct FailingRead {
    static inline int failures_left = 0;
    static inline int failure = 0;

    static long read(int descriptor, void* bytes, std::size_t count) {
        if (failures_left > 0) {
            --failures_left;
            errno = failure;
            return -1;
        }
        return ::read(descriptor, bytes, count);
    }

    // Puts the read in place of the system's for the bindings' input.
    static void install(int times, int error_number) {
        failures_left = times;
        failure = error_number;
        console::replace_descriptor_read(read);
    }
};

}  // namespace quorvane::testing_support
