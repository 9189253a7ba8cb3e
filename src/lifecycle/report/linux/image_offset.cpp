#include "lifecycle/report/image_offset.hpp"

#include <link.h>

#include <cstdint>

// The linker places this symbol on the image's ELF header, the first byte
// the loader maps, so its run-time address is the image's load address.
extern "C" const char __ehdr_start[];

namespace quorvane::lifecycle {

namespace {

struct ModuleSearch {
    std::uintptr_t address;
    std::uintptr_t load_address = 0;
    bool found = false;
};

// One loaded module (the program, a shared library, the vDSO) at a time;
// the one whose mapped segments hold the address ends the search.
int look_in_module(dl_phdr_info* module, std::size_t, void* data) {
    auto* const search = static_cast<ModuleSearch*>(data);
    for (int index = 0; index < module->dlpi_phnum; ++index) {
        const ElfW(Phdr)& segment = module->dlpi_phdr[index];
        if (segment.p_type != PT_LOAD) continue;
        const std::uintptr_t start = module->dlpi_addr + segment.p_vaddr;
        if (search->address - start < segment.p_memsz) {
            search->load_address = module->dlpi_addr;
            search->found = true;
            return 1;
        }
    }
    return 0;
}

ModuleSearch module_holding(std::uintptr_t address) {
    ModuleSearch search{address};
    dl_iterate_phdr(look_in_module, &search);
    return search;
}

}  // namespace

std::uint32_t image_offset(const void* code_address) {
    const auto address = reinterpret_cast<std::uintptr_t>(code_address);
    const auto image_start = reinterpret_cast<std::uintptr_t>(__ehdr_start);
    const ModuleSearch holder = module_holding(address);
    // A place in a library moves with the library, which address
    // randomisation loads elsewhere on every run: only its offset inside
    // the library stays.
    if (holder.found && holder.load_address != module_holding(image_start).load_address) {
        return static_cast<std::uint32_t>(address - holder.load_address);
    }
    return static_cast<std::uint32_t>(address - image_start);
}

}  // namespace quorvane::lifecycle
