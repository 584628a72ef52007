// EmbedFile: VELDOR_EMBED_FILE(sym, "/abs/path") pulls a file's bytes into the program's
// read-only data at build time (the assembler's .incbin) and declares sym_begin / sym_end
// around them; a zero byte follows the data. Use it at namespace scope, once per symbol, in a
// .cpp whose build lists the file in OBJECT_DEPENDS so a changed file rebuilds it.
#pragma once

#include <cstddef>
#include <string_view>

#define VELDOR_EMBED_FILE(sym, file)                               \
    asm(".section .rodata\n"                                       \
        ".global " #sym "_begin\n"                                 \
        ".balign 16\n" #sym "_begin:\n"                            \
        ".incbin \"" file "\"\n"                                   \
        ".global " #sym "_end\n" #sym "_end:\n"                    \
        ".byte 0\n"                                                \
        ".previous\n");                                            \
    extern "C" const char sym##_begin[];                           \
    extern "C" const char sym##_end[];

// The bytes between an embedded file's begin and end symbols.
inline std::string_view embeddedSpan(const char* begin, const char* end) {
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}
