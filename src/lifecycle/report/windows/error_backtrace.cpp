#include <windows.h>

#include <cstdint>

#include "lifecycle/report/error_backtrace.hpp"

namespace quorvane::lifecycle {

namespace {

// A frame pointer on this platform points somewhere inside its routine's
// frame, not at the caller's frame pointer, so callers are found through
// the unwind tables of the image: with a routine's location and frame
// pointer they give its caller's location and frame pointer.
struct StackRange {
    ULONG_PTR low = 0;
    ULONG_PTR high = 0;
    bool holds(DWORD64 address) const { return address >= low && address < high && address % sizeof(void*) == 0; }
};

// One step outward; false where the tables or the stack cannot lead
// further without reading memory that is not stack.
bool unwind_to_caller(CONTEXT& context, const StackRange& stack) {
    if (!stack.holds(context.Rbp) || !stack.holds(context.Rsp)) return false;
    DWORD64 image_base = 0;
    PRUNTIME_FUNCTION routine = RtlLookupFunctionEntry(context.Rip, &image_base, nullptr);
    if (routine == nullptr) return false;
    void* handler_data = nullptr;
    DWORD64 establisher_frame = 0;
    RtlVirtualUnwind(UNW_FLAG_NHANDLER, image_base, context.Rip, routine, &context, &handler_data, &establisher_frame,
                     nullptr);
    return stack.holds(context.Rsp) || context.Rip == 0;
}

// The block lies at gs:0x30 on x86-64; read directly, since the system
// header's accessor trips the compiler's bounds check.
const NT_TIB* thread_information_block() {
    const NT_TIB* block = nullptr;
    asm("movq %%gs:0x30, %0" : "=r"(block));
    return block;
}

}  // namespace

void walk_error_backtrace(const void* error_location, const void* error_frame, bool to_character_device,
                          BacktraceLineWriter write_line) {
    const int line_limit = to_character_device ? backtrace_lines_on_character_device : backtrace_lines_elsewhere;
    // The thread's stack as its information block records it; the walk
    // may run on another stack after a stack overflow, the frames it
    // reads never do.
    const NT_TIB* const thread = thread_information_block();
    const StackRange stack{reinterpret_cast<ULONG_PTR>(thread->StackLimit),
                           reinterpret_cast<ULONG_PTR>(thread->StackBase)};
    CONTEXT context{};
    context.Rip = reinterpret_cast<DWORD64>(error_location);
    context.Rbp = reinterpret_cast<DWORD64>(error_frame);
    // Routines with a frame pointer are unwound from it; the stack pointer
    // only has to lie in the stack.
    context.Rsp = context.Rbp;
    DWORD64 previous = context.Rbp - 1;
    int count = 0;
    while (context.Rbp > previous) {
        const DWORD64 frame = context.Rbp;
        if (!unwind_to_caller(context, stack)) return;
        if (context.Rip == 0) return;
        write_line(reinterpret_cast<const void*>(context.Rip));
        if (context.Rbp == 0) return;
        ++count;
        if (count == line_limit) return;
        previous = frame;
    }
}

}  // namespace quorvane::lifecycle
