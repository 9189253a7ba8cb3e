#include "console/descriptor_reading.hpp"

#include <unistd.h>

namespace quorvane::console {

namespace {

long system_read(int descriptor, void* bytes, std::size_t count) { return ::read(descriptor, bytes, count); }

DescriptorRead active_read = system_read;

}  // namespace

long read_descriptor(int descriptor, void* bytes, std::size_t count) { return active_read(descriptor, bytes, count); }

void replace_descriptor_read(DescriptorRead read) { active_read = read != nullptr ? read : system_read; }

}  // namespace quorvane::console
