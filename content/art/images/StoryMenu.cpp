// Story-menu art: the arrows and padlock sheet, the track-list heading, one title image per
// built-in week, the difficulty names and the week backdrop shown on the yellow band.
#include <cmath>

#include "content/art/ArtJobs.h"
#include "content/art/images/Arrow.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/art/kit/Text.h"

namespace content {

namespace {
Image sideArrow(bool right, double squeeze, bool pushed) {
    Canvas c(64, 90);
    cairo_t* cr = c.cr();
    double cx = 32, cy = 45;
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, (right ? 1 : -1) * (1 - 0.2 * squeeze), 1 - 0.1 * squeeze);
    polygon(cr, {-20.0, -36.0, 24.0, 0.0, -20.0, 36.0});
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, pushed ? pal::gold : pal::white);
    cairo_fill(cr);
    return c.image();
}

Image padlock() {
    Canvas c(80, 100);
    cairo_t* cr = c.cr();
    stroke(cr, [](cairo_t* k) { cairo_arc(k, 40, 42, 22, M_PI, 2 * M_PI); cairo_line_to(k, 62, 50); cairo_move_to(k, 18, 50); cairo_line_to(k, 18, 42); },
           pal::outline, 14);
    stroke(cr, [](cairo_t* k) { cairo_arc(k, 40, 42, 22, M_PI, 2 * M_PI); cairo_line_to(k, 62, 50); cairo_move_to(k, 18, 50); cairo_line_to(k, 18, 42); },
           Rgb::hex(0xB8BCC8), 6);
    toned(cr, [](cairo_t* k) { roundedRect(k, 8, 48, 64, 46, 10); }, pal::gold, 6);
    flat(cr, [](cairo_t* k) { ellipse(k, 40, 66, 7, 7); roundedRect(k, 37, 66, 6, 16, 3); }, pal::outline, 0);
    return c.image();
}

Image label(int w, int h, const std::string& text, double size, const Rgb& fill) {
    Canvas c(w, h);
    TextBox b = measureText(fonts::rounded, size, text);
    if (b.w > w - 24) size *= (w - 24) / b.w;
    drawTextCentred(c.cr(), fonts::rounded, size, text, w / 2.0, h / 2.0, fill, 6);
    return c.image();
}

// The week backdrop on the band: a night rooftop with a moon, under the characters.
Image rooftop() {
    Canvas c(1280, 386);
    cairo_t* cr = c.cr();
    verticalGradient(cr, 0, 0, 1280, 386, Rgb::hex(0x2B2160), Rgb::hex(0xE0607A));
    flat(cr, [](cairo_t* k) { ellipse(k, 1080, 90, 52, 52); }, Rgb::hex(0xFFF1C4), 0);
    for (int i = 0; i < 14; ++i) {
        double x = i * 96.0, h = 90 + std::fmod(i * 53.0, 110);
        flat(cr, [&](cairo_t* k) { cairo_rectangle(k, x, 386 - h, 90, h); }, Rgb::hex(0x231A48), 0);
        for (int wy = 0; wy < 3; ++wy)
            for (int wx = 0; wx < 3; ++wx)
                if ((i + wx + wy) % 3)
                    flat(cr, [&](cairo_t* k) { cairo_rectangle(k, x + 14 + wx * 24, 386 - h + 16 + wy * 26, 12, 14); },
                         Rgb::hex(0xFFD26A, 0.8), 0);
    }
    return c.image();
}
} // namespace

void makeStoryMenu(const ArtOut& out) {
    auto dir = out.images();
    SpriteSheet ui;
    ui.add("lock", padlock());
    for (int i = 0; i < 2; ++i) ui.add("arrow left", sideArrow(false, 0, false));
    for (int i = 0; i < 2; ++i) ui.add("arrow push left", sideArrow(false, 1, true));
    for (int i = 0; i < 2; ++i) ui.add("arrow right", sideArrow(true, 0, false));
    for (int i = 0; i < 2; ++i) ui.add("arrow push right", sideArrow(true, 1, true));
    ui.write(dir / "campaign_menu_UI_assets.png");

    label(240, 56, "TRACKS", 44, Rgb::hex(0xE55777)).savePng(dir / "Menu_Tracks.png");
    label(400, 90, "TUTORIAL", 64, pal::white).savePng(dir / "storymenu" / "tutorial.png");
    label(400, 90, "ROOFTOP RIVALS", 60, pal::white).savePng(dir / "storymenu" / "week1.png");
    label(300, 72, "EASY", 60, pal::laneUp).savePng(dir / "menudifficulties" / "easy.png");
    label(300, 72, "NORMAL", 60, pal::gold).savePng(dir / "menudifficulties" / "normal.png");
    label(300, 72, "HARD", 60, pal::laneRight).savePng(dir / "menudifficulties" / "hard.png");
    rooftop().savePng(dir / "menubackgrounds" / "menu_stage.png");
}

} // namespace content
