#pragma once

// The three functions of a path, over the numbers layer as this file's
// build has it; each path's file includes them with its own.

#include <cstring>

#include "numbers/number_rendering.hpp"
#include "numbers/text_to_number.hpp"

#include "paths/extended_paths.hpp"

namespace quorvane::bench {
namespace {

static_assert(sizeof(numbers::Extended) <= sizeof(ExtendedStorage));

inline numbers::Extended value_of(const ExtendedStorage& storage) {
    numbers::Extended value;
    std::memcpy(static_cast<void*>(&value), storage.bytes, sizeof value);
    return value;
}

inline void widen(double value, ExtendedStorage& storage) {
    const numbers::Extended extended = value;
    std::memset(storage.bytes, 0, sizeof storage.bytes);
    std::memcpy(storage.bytes, static_cast<const void*>(&extended), sizeof extended);
}

inline int render(const ExtendedStorage& value, int decimals, char* text) {
    numbers::NumberText rendered;
    numbers::render_number(value_of(value), 2, decimals, rendered);
    std::memcpy(text, rendered.characters, static_cast<std::size_t>(rendered.length));
    return rendered.length;
}

inline bool convert(const unsigned char* text, int length, ExtendedStorage& value) {
    const numbers::ConvertedNumber converted = numbers::text_to_number(text, length);
    std::memcpy(value.bytes, static_cast<const void*>(&converted.value), sizeof converted.value);
    return converted.accepted;
}

}  // namespace
}  // namespace quorvane::bench
