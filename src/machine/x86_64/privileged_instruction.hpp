#pragma once

namespace quorvane::machine {

// True when the bytes begin with an instruction that only the kernel may
// run (hlt, cli, sti, port input and output, and the system-register
// instructions). Linux reports every such fault as the same general
// protection SIGSEGV that a bad address gives, so the instruction itself
// tells them apart. Decodes no further than the prefixes and the opcode;
// fewer bytes than an instruction needs give false.
bool is_privileged_instruction(const unsigned char* bytes, int count);

}  // namespace quorvane::machine
