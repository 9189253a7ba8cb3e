#include <windows.h>

#include "lifecycle/faults/guarded_read.hpp"

namespace quorvane::lifecycle {

// The system copies the bytes and says so when the address cannot be read,
// so a read never faults and no fault has to be answered.
bool read_guarded(std::uintptr_t address, void* into, std::size_t count) {
    SIZE_T copied = 0;
    return ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<const void*>(address), into, count, &copied) != 0 &&
           copied == count;
}

bool guarded_read_in_progress() { return false; }

// Never called, since no read faults; should it be, the run ends with the
// number of a fault of no other kind.
void abandon_guarded_read() { ExitProcess(255); }

}  // namespace quorvane::lifecycle
