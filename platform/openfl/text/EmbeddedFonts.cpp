#include "platform/openfl/text/EmbeddedFonts.h"

// The font files are pulled into the read-only data section by the assembler; the build passes
// their absolute paths as VELDOR_FONT_DEFAULT_FILE and VELDOR_FONT_ROUNDED_FILE.
#define VELDOR_INCBIN(sym, file)                                   \
    asm(".section .rodata\n"                                       \
        ".global " #sym "_begin\n"                                 \
        ".balign 16\n" #sym "_begin:\n"                            \
        ".incbin \"" file "\"\n"                                   \
        ".global " #sym "_end\n" #sym "_end:\n"                    \
        ".byte 0\n"                                                \
        ".previous\n");                                            \
    extern "C" const char sym##_begin[];                           \
    extern "C" const char sym##_end[];

VELDOR_INCBIN(veldor_font_default, VELDOR_FONT_DEFAULT_FILE)
VELDOR_INCBIN(veldor_font_rounded, VELDOR_FONT_ROUNDED_FILE)

namespace openfl {

namespace {
std::string_view span(const char* begin, const char* end) {
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}
}  // namespace

const std::vector<EmbeddedFont>& embeddedFonts() {
    static const std::vector<EmbeddedFont> fonts = {
        {kDefaultFontName, span(veldor_font_default_begin, veldor_font_default_end)},
        {kRoundedFontName, span(veldor_font_rounded_begin, veldor_font_rounded_end)},
    };
    return fonts;
}

std::string_view embeddedFontBytes(std::string_view name) {
    for (const auto& f : embeddedFonts())
        if (f.name == name) return f.bytes;
    return {};
}

}  // namespace openfl
