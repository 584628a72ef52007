/*
 * Places two font files in the program's read-only data and lists them by name in a table built on
 * the first call. The table holds views of that data, so no font bytes are copied.
 */
#include "platform/openfl/text/EmbeddedFonts.h"

#include "platform/openfl/text/EmbedFile.h"

// The build passes the font files' absolute paths as VELDOR_FONT_DEFAULT_FILE and
// VELDOR_FONT_ROUNDED_FILE.
VELDOR_EMBED_FILE(veldor_font_default, VELDOR_FONT_DEFAULT_FILE)
VELDOR_EMBED_FILE(veldor_font_rounded, VELDOR_FONT_ROUNDED_FILE)

namespace openfl {

const std::vector<EmbeddedFont>& embeddedFonts() {
    static const std::vector<EmbeddedFont> fonts = {
        {kDefaultFontName, embeddedSpan(veldor_font_default_begin, veldor_font_default_end)},
        {kRoundedFontName, embeddedSpan(veldor_font_rounded_begin, veldor_font_rounded_end)},
    };
    return fonts;
}

// The comparison is case-sensitive, unlike lookups through FontLibrary.
std::string_view embeddedFontBytes(std::string_view name) {
    for (const auto& f : embeddedFonts())
        if (f.name == name) return f.bytes;
    return {};
}

}  // namespace openfl
