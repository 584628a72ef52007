// Menu art: the menu backdrops (warm, desaturated for tinting, blue, and the light "engine"
// backdrop that screens tint), the main menu's three rows with idle and selected looks, and the
// check box with its checking and unchecking animations.
#include <algorithm>
#include <cmath>

#include "content/art/ArtJobs.h"
#include "content/art/images/Arrow.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/art/kit/Text.h"

namespace content {

namespace {
// A backdrop of soft diagonal bands with scattered lane arrows, [w]×[h].
Image backdrop(int w, int h, const Rgb& top, const Rgb& bottom, const Rgb& band, bool arrows) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    verticalGradient(cr, 0, 0, w, h, top, bottom);
    for (int i = -4; i < 14; ++i) {
        double x = i * 170.0;
        polygon(cr, {x, 0.0, x + 80, 0.0, x + 80 - h * 0.45, double(h), x - h * 0.45, double(h)});
        setColor(cr, band);
        cairo_fill(cr);
    }
    if (arrows) {
        // A fixed scatter so every build draws the same picture.
        for (int i = 0; i < 18; ++i) {
            double x = std::fmod(i * 397.0 + 60, w), y = std::fmod(i * 211.0 + 40, h);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, (i % 5 - 2) * 0.2);
            drawArrow(cr, 0, 0, 60 + (i % 3) * 20, i % 4, pal::white.withAlpha(0.16), 0.01);
            cairo_restore(cr);
        }
    }
    return c.image();
}

// One main-menu row: the word, idle (white with outline) or selected (gold with a glow).
Image menuWord(const std::string& text, bool selected, double pulse) {
    Canvas c(520, 150);
    cairo_t* cr = c.cr();
    // A long word is drawn smaller, so that its largest (pulsing) form and outline fit the frame.
    const double fit = std::min(1.0, 460 / std::max(1.0, measureText(fonts::rounded, 98, text).w + 36));
    double size = (selected ? 94 + 4 * pulse : 90) * fit;
    if (selected) {
        drawTextCentred(cr, fonts::rounded, size, text, 260, 75, pal::white.withAlpha(0.0), 14 + 4 * pulse,
                        pal::gold.withAlpha(0.45));
        drawTextCentred(cr, fonts::rounded, size, text, 260, 75, pal::gold.lighter(0.2), 8);
    } else {
        drawTextCentred(cr, fonts::rounded, size, text, 260, 75, pal::white, 8);
    }
    return c.image();
}

void menuItem(const ArtOut& out, const std::string& row, const std::string& word) {
    SpriteSheet s;
    for (int i = 0; i < 3; ++i) s.add(row + " basic", menuWord(word, false, 0));
    for (int i = 0; i < 3; ++i) s.add(row + " white", menuWord(word, true, i == 1 ? 1 : 0));
    s.write(out.images() / "mainmenu" / ("menu_" + row + ".png"));
}

// The check box, [t] 0 empty .. 1 ticked.
Image checkbox(double t) {
    Canvas c(150, 150);
    cairo_t* cr = c.cr();
    toned(cr, [](cairo_t* k) { roundedRect(k, 20, 30, 100, 100, 22); }, pal::white, 7, 0.06);
    if (t > 0) {
        // The tick draws from its short stroke into its long one.
        cairo_new_path(cr);
        double p = std::min(1.0, t);
        double ax = 42, ay = 80, bx = 66, by = 106, cx = 128, cy = 22;
        cairo_move_to(cr, ax, ay);
        if (p < 0.35) {
            double u = p / 0.35;
            cairo_line_to(cr, ax + (bx - ax) * u, ay + (by - ay) * u);
        } else {
            double u = (p - 0.35) / 0.65;
            cairo_line_to(cr, bx, by);
            cairo_line_to(cr, bx + (cx - bx) * u, by + (cy - by) * u);
        }
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, 26);
        cairo_stroke_preserve(cr);
        setColor(cr, pal::laneUp);
        cairo_set_line_width(cr, 13);
        cairo_stroke(cr);
    }
    return c.image();
}
} // namespace

void makeMenus(const ArtOut& out) {
    auto dir = out.images();
    backdrop(1290, 730, Rgb::hex(0xFFD26A), Rgb::hex(0xFF8A5C), Rgb::hex(0xFFFFFF, 0.12), true).savePng(dir / "menuBG.png");
    backdrop(1290, 730, Rgb::hex(0xF2F2F2), Rgb::hex(0xC8C8C8), Rgb::hex(0xFFFFFF, 0.25), true).savePng(dir / "menuDesat.png");
    backdrop(1280, 720, Rgb::hex(0xF4F4F8), Rgb::hex(0xDADAE4), Rgb::hex(0xFFFFFF, 0.3), false).savePng(dir / "engine.png");

    menuItem(out, "story_mode", "STORY MODE");
    menuItem(out, "freeplay", "FREE PLAY");
    menuItem(out, "options", "OPTIONS");

    SpriteSheet box;
    box.add("checkbox", checkbox(0));
    for (int i = 0; i < 7; ++i) box.add("checkbox anim", checkbox((i + 1) / 7.0));
    for (int i = 0; i < 7; ++i) box.add("checkbox anim reverse", checkbox(1 - (i + 1) / 7.0));
    box.add("checkbox finish", checkbox(1));
    box.write(dir / "checkboxanim.png");
}

} // namespace content
