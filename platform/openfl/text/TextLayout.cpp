/*
 * Turns UTF-8 text into rows of placed characters in box pixels. layoutText decodes the bytes,
 * splits them into paragraphs, wraps these when the width is fixed, places each row and last
 * shifts it for alignment. Wrapping and placing go through the same LineMeasure, so kerning and
 * tabs count alike when a row is tested and when its glyphs are recorded.
 */
#include "platform/openfl/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "runtime/text/Strings.h"

namespace openfl {

TextAlign textAlignFromName(std::string_view name) {
    std::string n = rt::str::toLower(name);
    if (n == "center") return TextAlign::Center;
    if (n == "right") return TextAlign::Right;
    if (n == "justify") return TextAlign::Justify;
    return TextAlign::Left;
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a sequence, such as a stray 0x80.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // Tested before the loop reads ahead, so a sequence cut off by the end of the text is
        // rejected, not read past it.
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};  // shortest form only
        // A failed ok must come first, since extra may be -1 and would index kMin out of range.
        // Only one byte is skipped on failure, so decoding picks up again at the next valid lead
        // byte: C0 80, an overlong zero, gives two U+FFFD.
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars) rt::str::appendUtf8(out, static_cast<std::uint32_t>(c));
    return out;
}

namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Places one line's characters from pen 0; gives the advance width.
class LineMeasure {
public:
    // Keeps a reference to the style, which must outlive this object and have a face. The tab
    // width is held to at least 1 because place divides by it.
    explicit LineMeasure(const TextStyle& style) : style_(style), slant_(style.slanted()) {
        const auto& space = style_.face->glyph(U' ', style_.size, false);
        tabWidth_ = std::max(1, 4 * space.advance);
    }

    int place(const std::u32string& chars, std::vector<TextLayout::Glyph>* out) const {
        int pen = 0;
        char32_t prev = 0;
        for (char32_t c : chars) {
            if (c == U'\t') {
                // Goes to the next stop even when already on one: with a tab width of 16, pen 5
                // gives 16 and pen 16 gives 32. Tabs record no glyph, and clearing prev stops
                // kerning across the gap.
                pen = (pen / tabWidth_ + 1) * tabWidth_;
                prev = 0;
                continue;
            }
            if (prev) pen += style_.face->kerning(prev, c, style_.size);
            if (out) out->push_back({c, pen});
            pen += style_.face->glyph(c, style_.size, slant_).advance;
            prev = c;
        }
        return pen;
    }

private:
    const TextStyle& style_;
    bool slant_;
    int tabWidth_ = 1;
};

std::vector<std::u32string> splitParagraphs(const std::u32string& text) {
    // Starts with one empty paragraph, so empty text still lays out as one line and "a\n" as two.
    std::vector<std::u32string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

void trimTrailingSpace(std::u32string& s) {
    while (!s.empty() && isSpace(s.back())) s.pop_back();
}

// Greedy word wrap of one paragraph at [avail] pixels.
void wrapParagraph(const std::u32string& para, int avail, const LineMeasure& measure, std::vector<std::u32string>& out) {
    std::u32string cur;
    bool curHasWord = false;
    std::size_t i = 0;
    while (i < para.size()) {
        std::size_t j = i;
        if (isSpace(para[i])) {
            while (j < para.size() && isSpace(para[j])) ++j;
            cur.append(para, i, j - i);  // spaces may run past the edge; they are trimmed at a wrap
            i = j;
            continue;
        }
        while (j < para.size() && !isSpace(para[j])) ++j;
        std::u32string word = para.substr(i, j - i);
        // Measures the whole row again, not just the word, because tab stops and kerning depend on
        // what precedes it.
        if (measure.place(cur + word, nullptr) <= avail) {
            cur += word;
            curHasWord = true;
            i = j;
            continue;
        }
        // The index stays on the word, which is tested again on an empty row. With 10-pixel
        // characters and 30 pixels available, "ab cdef" gives "ab", then "cde", then "f".
        if (curHasWord) {
            trimTrailingSpace(cur);
            out.push_back(std::move(cur));
            cur.clear();
            curHasWord = false;
            continue;  // the word starts the next line
        }
        // A word wider than the field on its own: as many characters as fit (at least one).
        std::size_t take = 1;
        while (take < word.size() && measure.place(cur + word.substr(0, take + 1), nullptr) <= avail) ++take;
        cur += word.substr(0, take);
        out.push_back(std::move(cur));
        cur.clear();
        // Taking at least one character guarantees progress in a field narrower than a glyph; the
        // rest of the word goes round the loop as a new word.
        i += take;
    }
    out.push_back(std::move(cur));
}

}  // namespace

TextLayout layoutText(std::string_view text, const TextStyle& style) {
    TextLayout lay;
    const int g = TextLayout::kGutter;
    // A field width from a script can be huge or infinite: kept to a billion pixels, so the cast
    // is defined and the box sizes cannot overflow.
    const int fixedWidth = style.fieldWidth > 0 ? static_cast<int>(std::ceil(std::min(style.fieldWidth, 1.0e9))) : 0;
    // Has to precede the metrics call and LineMeasure, which both use the face unchecked.
    if (!style.face || style.size <= 0) {
        lay.boxWidth = fixedWidth > 0 ? fixedWidth : 2 * g;
        lay.boxHeight = 2 * g;
        return lay;
    }
    FontFace::Metrics m = style.face->metrics(style.size);
    lay.lineHeight = m.lineHeight();
    LineMeasure measure(style);

    std::vector<std::u32string> rows;
    const int avail = std::max(1, fixedWidth - 2 * g);
    for (const auto& para : splitParagraphs(decodeUtf8(text))) {
        if (fixedWidth > 0) wrapParagraph(para, avail, measure, rows);
        else rows.push_back(para);
    }

    for (std::size_t r = 0; r < rows.size(); ++r) {
        TextLayout::Line line;
        line.width = measure.place(rows[r], &line.glyphs);
        // With ascent 10 and line height 13, the second row's baseline is 2 + 13 + 10 = 25.
        line.baseline = g + static_cast<int>(r) * lay.lineHeight + m.ascent;
        lay.textWidth = std::max(lay.textWidth, line.width);
        lay.lines.push_back(std::move(line));
    }
    lay.textHeight = static_cast<int>(lay.lines.size()) * lay.lineHeight;
    lay.boxWidth = fixedWidth > 0 ? fixedWidth : lay.textWidth + 2 * g;
    lay.boxHeight = lay.textHeight + 2 * g;

    // Alignment needs its own pass, as the widest line of an automatic width is known only once
    // every row is measured.
    const int area = fixedWidth > 0 ? avail : lay.textWidth;
    for (auto& line : lay.lines) {
        int free = area - line.width;
        int shift = style.align == TextAlign::Center ? static_cast<int>(std::floor(free / 2.0 + 0.5))
                    : style.align == TextAlign::Right ? free
                                                      : 0;
        // A row can be wider than the area, for example through spaces kept at a paragraph's end;
        // the shift then stays 0 so the row starts at the gutter.
        line.x = g + std::max(0, shift);
    }
    return lay;
}

}  // namespace openfl
