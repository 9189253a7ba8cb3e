#include "machine/x86_64/privileged_instruction.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane::testing_support {
namespace {

// Only the prefixes and the opcode are looked at, and only as far as the
// bytes go: the fault's location may end where the readable memory does.
TEST(PrivilegedInstruction, IsToldByItsOpcodeAfterAnyPrefixes) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        bool privileged;
    };
    const Case cases[] = {
        {"hlt", {0xF4}, true},
        {"cli", {0xFA}, true},
        {"out dx, ax with an operand-size prefix", {0x66, 0xEF}, true},
        {"rep insb", {0xF3, 0x6C}, true},
        {"mov cr0, rax", {0x0F, 0x22, 0xC0}, true},
        {"wrmsr after a REX byte", {0x48, 0x0F, 0x30}, true},
        {"syscall", {0x0F, 0x05}, false},
        {"int3", {0xCC}, false},
        {"a load through a bad address", {0x8B, 0x04, 0x25, 0x10, 0, 0, 0}, false},
        {"two-byte opcode cut after its escape", {0x66, 0x0F}, false},
        {"prefixes alone", {0x66, 0x66, 0x66}, false},
        {"nothing readable", {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(machine::is_privileged_instruction(c.bytes.data(), static_cast<int>(c.bytes.size())), c.privileged)
            << c.what;
    }
}

}  // namespace
}  // namespace quorvane::testing_support
