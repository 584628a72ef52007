/*
 * Opens a font from memory and turns code points into cached coverage masks, with metrics and
 * kerning in whole pixels. Both open calls set the byte view and then share openFace, which fills
 * in the names and flags. The FreeType face holds one current size and one transform for all
 * callers, so each measuring or rendering call selects its size first and a slanted glyph puts the
 * transform back.
 */
#include "platform/openfl/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "runtime/log/Log.h"

namespace openfl {

namespace {

// The process-wide FreeType library, opened on first use and never closed: faces held by
// statics (the root container's display list, the frame-rate counter) are released during the
// process's static destruction, in an order we do not control, and each needs the library.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            RT_LOG("TEXT: cannot start FreeType");
            made = nullptr;
        }
        return made;
    }();
    return lib;
}

// 26.6 fixed point to whole pixels, rounding up (metrics) or to nearest (advances).
int ceil26(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }
// For example, 96 (1.5 pixels) gives (96 + 32) >> 6 = 2 and 95 gives 1, while ceil26 turns 65 into
// 2 and leaves 64 at 1.
int round26(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

int cappedSize(int pixelSize) { return std::min(pixelSize, FontFace::kMaxPixelSize); }

}  // namespace

std::shared_ptr<FontFace> FontFace::open(std::string bytes, std::string_view label) {
    std::shared_ptr<FontFace> f(new FontFace());
    f->owned_ = std::move(bytes);
    // The view is taken after the move, from the string's final place: a short string keeps its
    // characters inside the object, so a view of the argument could dangle.
    f->bytes_ = f->owned_;
    return openFace(std::move(f), label);
}

std::shared_ptr<FontFace> FontFace::openInPlace(std::string_view bytes, std::string_view label) {
    std::shared_ptr<FontFace> f(new FontFace());
    f->bytes_ = bytes;
    return openFace(std::move(f), label);
}

std::shared_ptr<FontFace> FontFace::openFace(std::shared_ptr<FontFace> f, std::string_view label) {
    FT_Library lib = library();
    if (!lib) return nullptr;
    FT_Face face = nullptr;
    FT_Error err = FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(f->bytes_.data()),
                                      static_cast<FT_Long>(f->bytes_.size()), 0, &face);
    if (err != 0 || !face) {
        RT_LOG("TEXT: [{}] cannot read font (FreeType error {})", label, err);
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face)) {
        RT_LOG("TEXT: [{}] is not a scalable font", label);
        // face_ is not set yet, so the destructor would not release this face.
        FT_Done_Face(face);
        return nullptr;
    }
    f->face_ = face;
    f->family_ = face->family_name ? face->family_name : "";
    f->style_ = face->style_name ? face->style_name : "";
    f->italic_ = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    f->bold_ = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    f->hasKerning_ = FT_HAS_KERNING(face);
    return f;
}

// The face is released in the destructor body, before owned_ is destroyed, because FreeType may
// read the bytes until then.
FontFace::~FontFace() {
    if (face_) FT_Done_Face(face_);
}

// Skips the FreeType call when the size is already set. currentSize_ starts at 0 and callers pass
// at least 1, so the first call does set a size.
bool FontFace::selectSize(int pixelSize) {
    if (pixelSize == currentSize_) return true;
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    currentSize_ = pixelSize;
    return true;
}

FontFace::Metrics FontFace::metrics(int pixelSize) {
    if (pixelSize < 1) return {};
    pixelSize = cappedSize(pixelSize);
    auto it = metrics_.find(pixelSize);
    if (it != metrics_.end()) return it->second;
    Metrics m;
    if (selectSize(pixelSize)) {
        m.ascent = ceil26(face_->size->metrics.ascender);
        // FreeType's descender is negative below the baseline, hence the sign change: -200 becomes
        // 200, and (200 + 63) >> 6 gives 4 pixels.
        m.descent = ceil26(-face_->size->metrics.descender);
    }
    metrics_[pixelSize] = m;
    return m;
}

const FontFace::Glyph& FontFace::glyph(char32_t cp, int pixelSize, bool slant) {
    // Capping before the cache lookup lets all larger sizes share one table: 5000 and 2000 both
    // use the glyphs of 1024.
    pixelSize = cappedSize(pixelSize);
    auto& table = glyphs_[{pixelSize, slant}];
    auto it = table.find(cp);
    if (it != table.end()) return it->second;
    // The entry is stored before rendering, so a glyph that fails stays cached as an empty one and
    // is not tried again. References to unordered_map elements survive rehashing, which lets
    // callers keep the result.
    Glyph& g = table[cp];
    if (pixelSize < 1 || !selectSize(pixelSize)) return g;
    if (slant) {
        // x' = x + 0.2·y: about 11 degrees, the usual synthetic oblique.
        FT_Matrix shear{0x10000, 0x3333, 0, 0x10000};
        FT_Set_Transform(face_, &shear, nullptr);
    }
    FT_UInt index = FT_Get_Char_Index(face_, cp);
    bool ok = FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0 &&
              FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0;
    // Reset before the failure return as well; otherwise upright glyphs rendered later from this
    // face would be sheared too.
    if (slant) FT_Set_Transform(face_, nullptr, nullptr);
    if (!ok) return g;
    FT_GlyphSlot slot = face_->glyph;
    g.advance = round26(slot->advance.x);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    const FT_Bitmap& bm = slot->bitmap;
    // A glyph without ink, such as a space, keeps its advance but has an empty mask.
    if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.width > 0 && bm.rows > 0) {
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
        for (int y = 0; y < g.height; ++y) {
            // Rows are pitch bytes apart, which can be more than the width, so the mask is packed
            // row by row.
            const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            for (int x = 0; x < g.width; ++x) g.coverage[static_cast<std::size_t>(y) * g.width + x] = row[x];
        }
    }
    return g;
}

int FontFace::kerning(char32_t left, char32_t right, int pixelSize) {
    // Kerning in FreeType's default mode is scaled to the current size, so the size must be
    // selected first.
    if (!hasKerning_ || pixelSize < 1 || !selectSize(cappedSize(pixelSize))) return 0;
    FT_Vector k{0, 0};
    if (FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right),
                       FT_KERNING_DEFAULT, &k) != 0)
        return 0;
    return round26(k.x);
}

}  // namespace openfl
