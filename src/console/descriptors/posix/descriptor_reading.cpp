/*
 * Reads from a descriptor through a replaceable read function that starts as the system read. The
 * readable wait uses the shared poll wait.
 */
#include "console/descriptors/descriptor_reading.hpp"

#include <unistd.h>

#include <cerrno>

#include "console/descriptors/descriptor_wait.hpp"

namespace quorvane::console {

namespace {

long system_read(int descriptor, void* bytes, std::size_t count) { return ::read(descriptor, bytes, count); }

DescriptorRead active_read = system_read;

}  // namespace

long read_descriptor(int descriptor, void* bytes, std::size_t count) { return active_read(descriptor, bytes, count); }

bool wait_until_readable(int descriptor) { return wait_for_descriptor(descriptor, DescriptorReadiness::readable); }

// A null restores the system read, so active_read is never null.
void replace_descriptor_read(DescriptorRead read) { active_read = read != nullptr ? read : system_read; }

}  // namespace quorvane::console
