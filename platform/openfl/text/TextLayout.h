// TextLayout: places the characters of a UTF-8 text in lines with one font at one pixel size.
// "\n" (also "\r\n" and "\r") breaks lines; with a field width, words wrap at it and a word
// wider than the field breaks between characters. Tabs advance to the next multiple of four
// space widths from the line's start. Lines sit 2 pixels inside the box on each side (the
// gutter), and are aligned left, centred or right within the field width, or within the widest
// line when the width is automatic. Positions are whole pixels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/openfl/text/FontFace.h"

namespace openfl {

enum class TextAlign { Left, Center, Right, Justify };

// "left", "center", "right", "justify" (any case) → the alignment; anything else is Left.
TextAlign textAlignFromName(std::string_view name);

struct TextStyle {
    FontFaceRef face;
    int size = 8;         // pixel size; 0 lays out nothing
    bool italic = false;  // slanted glyphs unless the face is itself italic
    TextAlign align = TextAlign::Left;
    double fieldWidth = 0;  // box width in pixels; 0: automatic, no wrapping
    // True when glyphs need the synthetic slant.
    bool slanted() const { return italic && face && !face->isItalic(); }
};

struct TextLayout {
    // Pixels between the box's edge and the text, on every side.
    static constexpr int kGutter = 2;

    struct Glyph {
        char32_t cp = 0;
        int x = 0;  // pen position in box pixels
    };
    struct Line {
        std::vector<Glyph> glyphs;
        int width = 0;     // advance width of the line's characters
        int x = 0;         // left of the line in box pixels (gutter and alignment included)
        int baseline = 0;  // baseline in box pixels
    };

    std::vector<Line> lines;
    int lineHeight = 0;   // ascent + descent of the face at the size
    int textWidth = 0;    // widest line
    int textHeight = 0;   // lines × lineHeight
    int boxWidth = 0;     // field width (whole pixels), or textWidth + gutters
    int boxHeight = 0;    // textHeight + gutters
};

// Lays out [text] in [style]; a style without a face or with size 0 gives an empty box
// (gutters only).
TextLayout layoutText(std::string_view text, const TextStyle& style);

// [text] decoded from UTF-8; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// [chars] encoded as UTF-8 (one to four bytes each, as decodeUtf8 reads them back).
std::string encodeUtf8(std::u32string_view chars);

}  // namespace openfl
