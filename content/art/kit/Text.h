// Text drawing from font files (FreeType faces through cairo-ft), with the house look: a fill
// under a dark outline of a given width.
#pragma once

#include <cairo.h>

#include <string>

#include "content/art/kit/Draw.h"

namespace content {

// The cairo face for the font file at [path], loaded once and kept for the process.
cairo_font_face_t* fontFace(const std::string& path);
// True when the font at [path] has a glyph for the code point [cp].
bool fontHasGlyph(const std::string& path, char32_t cp);

// Common font files.
namespace fonts {
inline const std::string sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::string sansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline const std::string mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
inline const std::string monoBold = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
inline const std::string condensedBold = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
inline const std::string rounded = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
inline const std::string freeSansBold = "/usr/share/fonts/opentype/freefont/FreeSansBold.otf";
} // namespace fonts

// Ink extents of [utf8] in [font] at [size] px: x bearing, y bearing, width, height, advance.
struct TextBox {
    double x = 0, y = 0, w = 0, h = 0, advance = 0;
};
TextBox measureText(const std::string& font, double size, const std::string& utf8);

// Draws [utf8] with its baseline origin at (x, y): the outline ([line] px, 0 = none), then the
// fill, thickened by [embolden] px on every side.
void drawText(cairo_t* cr, const std::string& font, double size, const std::string& utf8, double x, double y,
              const Rgb& fill, double line, const Rgb& lineColor = pal::outline, double embolden = 0);

// Draws [utf8] centred on (cx, cy) by its ink box.
void drawTextCentred(cairo_t* cr, const std::string& font, double size, const std::string& utf8, double cx,
                     double cy, const Rgb& fill, double line, const Rgb& lineColor = pal::outline);

} // namespace content
