/*
 * Replaces the global operator new so that every allocation through it adds one to an atomic
 * count, which allocations_made reads.
 */
#include "support/allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocation_count{0};
}

namespace quorvane::testing_support {
std::size_t allocations_made() { return allocation_count.load(); }
}  // namespace quorvane::testing_support

void* operator new(std::size_t size) {
    ++allocation_count;
    // A zero-byte request asks malloc for one byte, so a successful call never hands back a null
    // pointer.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
