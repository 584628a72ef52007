// The HUD images: health and time bar frames, the countdown words, the rating pop-ups and the
// combo digits. Words are drawn in the rounded bold face, slanted, with a thick outline.
#include <algorithm>
#include <cmath>

#include "content/art/ArtJobs.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/Image.h"
#include "content/art/kit/Text.h"

namespace content {

namespace {
// A slanted word filling a [w]×[h] image: a two-tone fill under a dark outline and a drop shadow.
Image word(int w, int h, const std::string& text, double size, const Rgb& fill, double line) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    TextBox b = measureText(fonts::rounded, size, text);
    // Shrink to fit inside the image with room for the slant, outline and shadow.
    double fit = std::min((w - 0.18 * h - 2 * line - 16) / b.w, (h - 2 * line - 16) / b.h);
    if (fit < 1) {
        size *= fit;
        b = measureText(fonts::rounded, size, text);
    }
    double x = (w - b.w) / 2 - b.x, y = (h - b.h) / 2 - b.y;
    cairo_matrix_t skew;
    cairo_matrix_init(&skew, 1, 0, -0.18, 1, 0.18 * h / 2, 0);
    cairo_transform(cr, &skew);
    drawText(cr, fonts::rounded, size, text, x + 6, y + 7, pal::outline.withAlpha(0.55), line);
    drawText(cr, fonts::rounded, size, text, x, y, fill, line);
    // Upper half lighter: clip to the top of the ink box and draw again.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, y + b.y + b.h * 0.45);
    cairo_clip(cr);
    drawText(cr, fonts::rounded, size, text, x, y, fill.lighter(0.35), 0);
    cairo_restore(cr);
    return c.image();
}

Image barFrame(int w, int h, const Rgb& fill) {
    Canvas c(w, h);
    roundedRect(c.cr(), 0, 0, w, h, 5);
    setColor(c.cr(), fill);
    cairo_fill(c.cr());
    return c.image();
}

// The health bar's frame: a light body, as a tint expects (the character editor colours it
// with the character's health colour), inside a thin dark edge. In play the bar itself
// covers all but its outer 4 pixels, so the frame reads as a light rim with a dark edge.
Image tintableBarFrame(int w, int h) {
    Canvas c(w, h);
    roundedRect(c.cr(), 0, 0, w, h, 5);
    setColor(c.cr(), pal::outline);
    cairo_fill(c.cr());
    roundedRect(c.cr(), 2, 2, w - 4, h - 4, 3);
    setColor(c.cr(), Rgb::hex(0xF2F2F6));
    cairo_fill(c.cr());
    return c.image();
}
} // namespace

void makeHud(const ArtOut& out) {
    auto dir = out.images("shared");
    tintableBarFrame(601, 19).savePng(dir / "healthBar.png");
    barFrame(400, 19, pal::white).savePng(dir / "timeBar.png");

    word(560, 250, "READY?", 130, Rgb::hex(0x55E6FF), 9).savePng(dir / "ready.png");
    word(560, 250, "SET", 150, pal::gold, 9).savePng(dir / "set.png");
    word(560, 250, "GO!", 170, pal::pink, 10).savePng(dir / "go.png");

    word(400, 160, "SICK!", 104, Rgb::hex(0x5CF06A), 8).savePng(dir / "sick.png");
    word(400, 160, "GOOD", 104, Rgb::hex(0x6EC8FF), 8).savePng(dir / "good.png");
    word(400, 160, "BAD", 104, Rgb::hex(0xFFB347), 8).savePng(dir / "bad.png");
    word(400, 160, "YIKES", 96, Rgb::hex(0xB0A0B8), 8).savePng(dir / "shit.png");
    word(400, 160, "COMBO", 96, pal::white, 8).savePng(dir / "combo.png");
    for (int d = 0; d < 10; ++d)
        word(90, 120, std::to_string(d), 112, pal::white, 7).savePng(dir / ("num" + std::to_string(d) + ".png"));
}

} // namespace content
