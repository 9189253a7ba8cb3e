#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define QUORVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef QUORVANE_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace quorvane::lifecycle {

// The conversion step of a fault runs on a stack of its own, entered from
// the signal handler by rewriting the saved context. AddressSanitizer knows
// the thread's stack only, and would take every frame on the new one for
// memory it cannot place: it warns, and may report falsely. Told of the
// switch, it checks the new stack as the thread's own from then on. The
// old stack is never gone back to, so nothing of it is kept. In any other
// build this is nothing.
inline void announce_stack_switch(const void* bottom, std::size_t size) {
#ifdef QUORVANE_ADDRESS_SANITIZER
    __sanitizer_start_switch_fiber(nullptr, bottom, size);
    __sanitizer_finish_switch_fiber(nullptr, nullptr, nullptr);
#else
    static_cast<void>(bottom);
    static_cast<void>(size);
#endif
}

}  // namespace quorvane::lifecycle
