#pragma once

// The program's rendering and conversion built once for each path of the
// extended arithmetic, so that one benchmark run measures both: the x87
// unit's and the software one. Each path's build holds its value in 16
// bytes of its own layout (the same 80 bits in both); the benchmark widens
// its doubles once, outside the measured loop.

namespace quorvane::bench {

struct ExtendedStorage {
    alignas(16) unsigned char bytes[16];
};

struct ExtendedPath {
    const char* name;
    void (*widen)(double value, ExtendedStorage& extended);
    // The program's rendering with field width 2; gives the text's length.
    int (*render)(const ExtendedStorage& value, int decimals, char* text);
    // The program's text-to-number conversion; gives whether it accepted.
    bool (*convert)(const unsigned char* text, int length, ExtendedStorage& value);
};

extern const ExtendedPath x87_path;
extern const ExtendedPath soft_path;

}  // namespace quorvane::bench
