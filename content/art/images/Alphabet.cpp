// images/alphabet: the letter atlas of the sprite font. Every base (letters in three styles,
// digits, symbols and the named punctuation) in a plain style (DejaVu Sans Bold, white under a
// thin outline) and a heavy rounded bold (Comfortaa Bold capitals, thickened, white under a
// thick outline), three slightly wobbling frames each.
//
// The text layout places frames by their box, not by a baseline: plain glyphs stand on a line
// at the frame bottom and bold glyphs hang from the frame top, each then shifted by a fixed
// per-character offset. So every frame is padded (transparent rows above or below the ink)
// such that, after that shift, the ink lands where the font's own metrics put it.
#include <cmath>
#include <string>
#include <vector>

#include "content/art/ArtJobs.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/art/kit/Text.h"
#include "content/art/images/AlphabetTable.h"

namespace content {

namespace {
constexpr int kWobbleFrames = 3;

struct Style {
    std::string font;
    double size;     // font size in px
    double line;     // outline width in px
    double embolden; // extra fill weight in px
    bool bold;
};
const Style kPlain{fonts::sansBold, 54, 3, 0, false};
const Style kBold{fonts::rounded, 70, 5, 3, true};
constexpr double kPlainDescent = 16;  // room under the baseline for descenders in plain frames

// The layout's per-character shifts for the non-letter glyphs.
char32_t firstCodePoint(const std::string& s) {
    unsigned char c = static_cast<unsigned char>(s[0]);
    if (c < 0x80) return c;
    if ((c & 0xF0) == 0xE0) return ((c & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F);
    return '?';
}

// The style's font, or a fallback that has the glyph.
std::string fontFor(const Style& st, const std::string& text) {
    char32_t cp = firstCodePoint(text);
    for (const std::string* f : {&st.font, &fonts::sansBold, &fonts::freeSansBold, &fonts::sans})
        if (fontHasGlyph(*f, cp)) return *f;
    return st.font;
}

// The frames of one glyph. [up] is the layout's upward shift for this style.
std::vector<Image> glyphFrames(const Style& st, const std::string& text, double up) {
    std::string font = fontFor(st, text);
    TextBox ink = measureText(font, st.size, text);
    TextBox cap = measureText(st.font, st.size, "H");
    double pad = st.line + st.embolden + 3;  // outline plus room for the wobble
    double side = st.line + st.embolden + 1;  // horizontal: glyphs sit close, as text
    double inkTop = ink.y, inkBottom = ink.y + ink.h;  // relative to the baseline, y down
    double padTop = pad, padBottom = pad;
    if (st.bold) {
        // Frame top hangs at the row top, raised by [up]; capitals' tops sit at [pad].
        padTop = std::max(pad, pad + (inkTop - cap.y) + up);
    } else {
        // Frame bottom stands on the line, raised by [up]; the baseline is kPlainDescent above it.
        padBottom = std::max(pad, kPlainDescent - inkBottom - up);
    }
    int w = int(std::ceil(ink.w + 2 * side));
    int h = int(std::ceil(ink.h + padTop + padBottom));
    std::vector<Image> frames;
    for (int k = 0; k < kWobbleFrames; ++k) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        double angle = (k - 1) * 0.025;
        cairo_translate(cr, w / 2.0, padTop + ink.h / 2);
        cairo_rotate(cr, angle);
        cairo_translate(cr, -w / 2.0, -(padTop + ink.h / 2));
        double x = side - ink.x, y = padTop - inkTop + (k == 2 ? -1 : 0);
        drawText(cr, font, st.size, text, x, y, pal::white, st.line, pal::outline, st.embolden);
        frames.push_back(c.image());
    }
    return frames;
}
} // namespace

const std::vector<AlphabetGlyph>& alphabetSymbols() {
    static const std::vector<AlphabetGlyph> table = {
        {"_", "_", 0, 0},   {"#", "#", 0, 0},      {"$", "$", 0, 0},   {"%", "%", 0, 0},
        {"@", "@", 0, 0},   {"[", "[", 0, 0},      {"|", "|", 0, 0},   {"&", "&", 0, 2},
        {"(", "(", 0, 5},   {")", ")", 0, 5},      {"*", "*", 28, 0},  {"+", "+", 7, -12},
        {"-", "-", 16, -30}, {"<", "<", 0, 4},     {">", ">", 0, 4},   {":", ":", 2, 0},
        {";", ";", -2, 0},  {"]", "]", -1, 0},     {"^", "^", 28, 0},  {"~", "~", 16, 0},
        {"apostrophe", "'", 32, 0}, {"quote", "\"", 32, 0}, {"exclamation", "!", 0, 10},
        {"question", "?", 0, 4},    {"period", ".", 0, -44},
        {"start quote", "\u275D", 24, -5}, {"end quote", "\u275E", 24, -5},
        {"comma", ",", -6, 0},      {"back slash", "\\", 0, 0}, {"forward slash", "/", 0, 0},
    };
    return table;
}

void makeAlphabet(const ArtOut& out) {
    SpriteSheet sheet;
    for (char ch = 'a'; ch <= 'z'; ++ch) {
        std::string lowerCh(1, ch), upperCh(1, char(ch - 'a' + 'A'));
        sheet.addAll(lowerCh + " bold", glyphFrames(kBold, upperCh, 0));
        sheet.addAll(lowerCh + " lowercase", glyphFrames(kPlain, lowerCh, 0));
        sheet.addAll(lowerCh + " uppercase", glyphFrames(kPlain, upperCh, 0));
    }
    for (char ch = '0'; ch <= '9'; ++ch) {
        std::string d(1, ch);
        sheet.addAll(d + " bold", glyphFrames(kBold, d, 0));
        sheet.addAll(d + " normal", glyphFrames(kPlain, d, 0));
    }
    for (const auto& g : alphabetSymbols()) {
        sheet.addAll(g.base + " bold", glyphFrames(kBold, g.text, g.boldUp));
        sheet.addAll(g.base + " normal", glyphFrames(kPlain, g.text, g.plainUp));
    }
    sheet.write(out.images() / "alphabet.png");
}

} // namespace content
