// FontFace: one font file opened with FreeType, with its names, its metrics at a pixel size and
// a cache of rendered glyphs per (pixel size, slant). Glyphs are 8-bit coverage masks (FreeType's
// antialiased grey rendering). Used from the game-loop thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace openfl {

class FontFace {
public:
    // Vertical metrics at one pixel size, in whole pixels.
    struct Metrics {
        int ascent = 0;   // baseline below the line's top
        int descent = 0;  // line's bottom below the baseline (positive)
        int lineHeight() const { return ascent + descent; }
    };
    // A rendered glyph: [advance] pixels to the next pen position; the mask's top-left corner
    // sits [left] right of the pen and [top] above the baseline.
    struct Glyph {
        int advance = 0;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;  // width × height, 0..255, row-major
    };

    // Opens the font file held in [bytes] (face 0); null with one log line naming [label] when
    // FreeType cannot read it.
    static std::shared_ptr<FontFace> open(std::string bytes, std::string_view label);
    // The same over bytes that stay valid for the whole run (a font built into the program):
    // FreeType reads them in place, so only the parts it uses are ever loaded from the program
    // file, and nothing is copied.
    static std::shared_ptr<FontFace> openInPlace(std::string_view bytes, std::string_view label);
    // The bytes the face reads.
    std::string_view bytes() const { return bytes_; }
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The face's family name ("DejaVu Sans") and style name ("Bold"); empty when unnamed.
    const std::string& familyName() const { return family_; }
    const std::string& styleName() const { return style_; }
    // True when the face itself is italic or oblique.
    bool isItalic() const { return italic_; }
    bool isBold() const { return bold_; }

    // Largest pixel size rendered; larger sizes (from scripts) are drawn at this one, so a
    // huge size cannot make FreeType render masks of gigabytes.
    static constexpr int kMaxPixelSize = 1024;

    // Metrics at [pixelSize] (>= 1; above kMaxPixelSize as at kMaxPixelSize).
    Metrics metrics(int pixelSize);
    // The glyph of code point [cp] at [pixelSize] (>= 1), slanted when [slant] (a shear used
    // for italic text on faces without an italic style). A code point the face lacks gives its
    // missing-glyph box. The reference stays valid while the face lives.
    const Glyph& glyph(char32_t cp, int pixelSize, bool slant);
    // Kerning between code points [left] and [right] at [pixelSize], in pixels (often 0).
    int kerning(char32_t left, char32_t right, int pixelSize);

private:
    FontFace() = default;
    static std::shared_ptr<FontFace> openFace(std::shared_ptr<FontFace> f, std::string_view label);
    bool selectSize(int pixelSize);

    std::string owned_;       // the file's bytes, when the face holds its own copy
    std::string_view bytes_;  // FreeType reads the file from here for the face's whole life
    FT_FaceRec_* face_ = nullptr;
    std::string family_;
    std::string style_;
    bool italic_ = false;
    bool bold_ = false;
    bool hasKerning_ = false;
    int currentSize_ = 0;
    std::map<int, Metrics> metrics_;
    std::map<std::tuple<int, bool>, std::unordered_map<char32_t, Glyph>> glyphs_;
};

using FontFaceRef = std::shared_ptr<FontFace>;

}  // namespace openfl
