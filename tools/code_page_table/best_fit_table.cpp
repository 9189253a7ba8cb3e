// Prints, as C++ data, the byte the Windows console gives for every character
// of the Basic Multilingual Plane in code page 1252: the system's own
// conversion, best fit included (flags 0). Characters it leaves to the default
// character are not listed; the program turns those into '?' itself.
//
// Built with MinGW-w64 and run under Wine by ./make_table, which writes the
// output into the source tree; the table is committed, so building the
// program needs neither.
#include <windows.h>

#include <cstdio>

namespace {

constexpr unsigned code_page = 1252;
constexpr unsigned first_non_ascii = 0x80;
constexpr unsigned plane_end = 0x10000;
constexpr unsigned first_surrogate = 0xD800;
constexpr unsigned last_surrogate = 0xDFFF;

bool is_surrogate(unsigned code) { return code >= first_surrogate && code <= last_surrogate; }

}  // namespace

int main() {
    std::printf(
        "// Made by tools/code_page_table/make_table from the Windows console's own\n"
        "// conversion to code page 1252 (WideCharToMultiByte, best fit included).\n"
        "// Every character of the Basic Multilingual Plane from U+0080 on that the\n"
        "// conversion gives a byte for, in order; any other gives '?'.\n");
    unsigned listed = 0;
    for (unsigned code = first_non_ascii; code < plane_end; ++code) {
        if (is_surrogate(code)) continue;
        const wchar_t character = static_cast<wchar_t>(code);
        char bytes[4] = {};
        BOOL used_default = FALSE;
        const int length =
            WideCharToMultiByte(code_page, 0, &character, 1, bytes, sizeof bytes, nullptr, &used_default);
        if (length != 1 || used_default) continue;
        std::printf("{0x%04X, 0x%02X},\n", code, static_cast<unsigned char>(bytes[0]));
        ++listed;
    }
    std::fprintf(stderr, "%u characters listed\n", listed);
    return 0;
}
