/*
 * Loads font files through FreeType, keeps them in a table by path, and measures and draws text
 * with cairo. fontMutex guards the table and the calls that work on a shared face. It is not
 * recursive, and select takes it through fontFace, so select has to run before a caller locks it.
 */
#include "content/art/kit/Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <stdexcept>

namespace content {

namespace {
std::mutex fontMutex;
FT_Library ftLibrary = nullptr;
struct Loaded {
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
};
std::map<std::string, Loaded> loaded;

// The caller must hold fontMutex. A font that fails to open is not stored, so the next call tries
// again. Entries are never removed: the cairo face uses the FT_Face without owning it, and map
// references survive later insertions.
Loaded& load(const std::string& path) {
    if (!ftLibrary && FT_Init_FreeType(&ftLibrary)) throw std::runtime_error("cannot start FreeType");
    auto it = loaded.find(path);
    if (it != loaded.end()) return it->second;
    Loaded l;
    if (FT_New_Face(ftLibrary, path.c_str(), 0, &l.face)) throw std::runtime_error("cannot open font " + path);
    l.cairoFace = cairo_ft_font_face_create_for_ft_face(l.face, 0);
    return loaded.emplace(path, l).first->second;
}
} // namespace

cairo_font_face_t* fontFace(const std::string& path) {
    std::lock_guard lock(fontMutex);
    return load(path).cairoFace;
}

bool fontHasGlyph(const std::string& path, char32_t cp) {
    std::lock_guard lock(fontMutex);
    // FreeType returns index 0 for a character the font lacks.
    return FT_Get_Char_Index(load(path).face, cp) != 0;
}

static void select(cairo_t* cr, const std::string& font, double size) {
    cairo_set_font_face(cr, fontFace(font));
    cairo_set_font_size(cr, size);
}

TextBox measureText(const std::string& font, double size, const std::string& utf8) {
    // Nothing is drawn, so one pixel is enough to carry the context.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    select(cr, font, size);
    cairo_text_extents_t e;
    {
        // cairo-ft locks the FreeType face itself, but the shared face's size state is
        // changed by every measurement: serialise with the loader.
        std::lock_guard lock(fontMutex);
        cairo_text_extents(cr, utf8.c_str(), &e);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return {e.x_bearing, e.y_bearing, e.width, e.height, e.x_advance};
}

void drawText(cairo_t* cr, const std::string& font, double size, const std::string& utf8, double x, double y,
              const Rgb& fill, double line, const Rgb& lineColor, double embolden) {
    cairo_save(cr);
    select(cr, font, size);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    {
        std::lock_guard lock(fontMutex);
        cairo_text_path(cr, utf8.c_str());
    }
    if (line > 0) {
        setColor(cr, lineColor);
        cairo_set_line_width(cr, (line + embolden) * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    if (embolden > 0) {
        cairo_set_line_width(cr, embolden * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawTextCentred(cairo_t* cr, const std::string& font, double size, const std::string& utf8, double cx,
                     double cy, const Rgb& fill, double line, const Rgb& lineColor) {
    TextBox b = measureText(font, size, utf8);
    // Subtracting the bearing centres the ink, not the origin: with cx 100, bearing 2 and width 20
    // the origin is 88 and the ink runs from 90 to 110.
    drawText(cr, font, size, utf8, cx - b.x - b.w / 2, cy - b.y - b.h / 2, fill, line, lineColor);
}

} // namespace content
