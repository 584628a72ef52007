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
// Both directions come from one right-pointing triangle: a negative x scale mirrors it for the
// left arrow. At squeeze 1 the arrow shrinks to 80% of its width and 90% of its height.
Image sideArrow(bool right, double squeeze, bool pushed) {
    Canvas c(64, 90);
    cairo_t* cr = c.cr();
    double cx = 32, cy = 45;
    // The origin moves to the canvas centre first, so the mirror and the squeeze act about that
    // point. Unsqueezed, the triangle spans x 12 to 56 when facing right and 8 to 52 when facing
    // left.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, (right ? 1 : -1) * (1 - 0.2 * squeeze), 1 - 0.1 * squeeze);
    polygon(cr, {-20.0, -36.0, 24.0, 0.0, -20.0, 36.0});
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept for the fill, which then covers the inner half of the 14-wide line and
    // leaves about 7 showing outside.
    cairo_stroke_preserve(cr);
    setColor(cr, pushed ? pal::gold : pal::white);
    cairo_fill(cr);
    return c.image();
}

Image padlock() {
    Canvas c(80, 100);
    cairo_t* cr = c.cr();
    // With y pointing down, the arc from pi to 2 pi runs over the top of the shackle. The same
    // path is stroked again in grey at width 6, leaving 4 of outline on each side.
    stroke(cr, [](cairo_t* k) { cairo_arc(k, 40, 42, 22, M_PI, 2 * M_PI); cairo_line_to(k, 62, 50); cairo_move_to(k, 18, 50); cairo_line_to(k, 18, 42); },
           pal::outline, 14);
    stroke(cr, [](cairo_t* k) { cairo_arc(k, 40, 42, 22, M_PI, 2 * M_PI); cairo_line_to(k, 62, 50); cairo_move_to(k, 18, 50); cairo_line_to(k, 18, 42); },
           Rgb::hex(0xB8BCC8), 6);
    // Drawn after the shackle so that the body, whose top is at y 48, hides the leg ends at y 50.
    toned(cr, [](cairo_t* k) { roundedRect(k, 8, 48, 64, 46, 10); }, pal::gold, 6);
    flat(cr, [](cairo_t* k) { ellipse(k, 40, 66, 7, 7); roundedRect(k, 37, 66, 6, 16, 3); }, pal::outline, 0);
    return c.image();
}

// Text that is too wide is shrunk to leave 12 on each side, but short text is never enlarged. In a
// 320-wide label, text measuring 400 at size 60 is drawn at 60 * 296 / 400 = 44.4. Height is not
// checked, so the size passed in has to suit it.
Image label(int w, int h, const std::string& text, double size, const Rgb& fill) {
    Canvas c(w, h);
    TextBox b = measureText(fonts::rounded, size, text);
    if (b.w > w - 24) size *= (w - 24) / b.w;
    drawTextCentred(c.cr(), fonts::rounded, size, text, w / 2.0, h / 2.0, fill, 6);
    return c.image();
}

// The week backdrop on the band: a skyline with a moon, under the characters, in the
// palette of the week's stage.
Image rooftop(uint32_t top = 0x2B2160, uint32_t bottom = 0xE0607A, uint32_t blocks = 0x231A48) {
    Canvas c(1280, 386);
    cairo_t* cr = c.cr();
    verticalGradient(cr, 0, 0, 1280, 386, Rgb::hex(top), Rgb::hex(bottom));
    flat(cr, [](cairo_t* k) { ellipse(k, 1080, 90, 52, 52); }, Rgb::hex(0xFFF1C4), 0);
    // Blocks are 90 wide at a pitch of 96, leaving gaps of 6, and the last one runs off the right
    // edge. Heights come from fixed arithmetic, so each run draws the same skyline: block 3 is 90
    // + 159 mod 110 = 139 tall.
    for (int i = 0; i < 14; ++i) {
        double x = i * 96.0, h = 90 + std::fmod(i * 53.0, 110);
        flat(cr, [&](cairo_t* k) { cairo_rectangle(k, x, 386 - h, 90, h); }, Rgb::hex(blocks), 0);
        // Three of the nine windows stay dark, on a diagonal that shifts with the block number.
        // The lowest row ends 82 below the roof, inside even the shortest block of 90.
        for (int wy = 0; wy < 3; ++wy)
            for (int wx = 0; wx < 3; ++wx)
                if ((i + wx + wy) % 3)
                    flat(cr, [&](cairo_t* k) { cairo_rectangle(k, x + 14 + wx * 24, 386 - h + 16 + wy * 26, 12, 14); },
                         Rgb::hex(0xFFD26A, 0.8), 0);
    }
    return c.image();
}
// Week title images are centred on the 1280-wide screen between the menu's week arrows, whose
// frames span x 400–480 and 836–916: a title no wider than this keeps clear of both.
constexpr int kWeekTitleWidth = 320;
constexpr int kWeekTitleHeight = 90;
} // namespace

void makeStoryMenu(const ArtOut& out) {
    auto dir = out.images();
    SpriteSheet ui;
    ui.add("lock", padlock());
    for (int i = 0; i < 2; ++i) ui.add("arrow left", sideArrow(false, 0, false));
    for (int i = 0; i < 2; ++i) ui.add("arrow push left", sideArrow(false, 1, true));
    for (int i = 0; i < 2; ++i) ui.add("arrow right", sideArrow(true, 0, false));
    for (int i = 0; i < 2; ++i) ui.add("arrow push right", sideArrow(true, 1, true));
    // The sheet is written once, after the padlock and all the arrow states have been added.
    ui.write(dir / "campaign_menu_UI_assets.png");

    label(240, 56, "TRACKS", 44, Rgb::hex(0xE55777)).savePng(dir / "Menu_Tracks.png");
    label(kWeekTitleWidth, kWeekTitleHeight, "TUTORIAL", 64, pal::white).savePng(dir / "storymenu" / "tutorial.png");
    label(kWeekTitleWidth, kWeekTitleHeight, "ROOFTOP RIVALS", 60, pal::white).savePng(dir / "storymenu" / "week1.png");
    label(300, 72, "EASY", 60, pal::laneUp).savePng(dir / "menudifficulties" / "easy.png");
    label(300, 72, "NORMAL", 60, pal::gold).savePng(dir / "menudifficulties" / "normal.png");
    label(300, 72, "HARD", 60, pal::laneRight).savePng(dir / "menudifficulties" / "hard.png");
    rooftop().savePng(dir / "menubackgrounds" / "menu_stage.png");
    const struct {
        const char* week;
        const char* title;
        const char* bg;
        uint32_t top, bottom, blocks;
    } weeks[] = {
        {"week2", "LANTERN HOUSE", "spooky", 0x15122A, 0x4A3A6A, 0x0C0A18},
        {"week3", "NEON CIRCUIT", "philly", 0x101838, 0x7A3AA0, 0x181030},
        {"week4", "SUNSET CRUISE", "limo", 0xFF8A5C, 0xFFD26A, 0x8A3A5A},
        {"week5", "WINTER MARKET", "mall", 0x2A4A8A, 0xA8D8F0, 0x1A2A5A},
        {"week6", "PIXEL RECESS", "school", 0x6AB8F0, 0xFFD0E0, 0x7A5A8A},
        {"week7", "DESERT PARADE", "tank", 0xE8A860, 0xF8E0A8, 0x7A5A3A},
        {"test", "TEST", nullptr, 0, 0, 0},
    };
    // The week2 row gives storymenu/week2.png and menubackgrounds/menu_spooky.png. A row with a
    // null bg gets a title but no backdrop, and the check also keeps the null pointer out of the
    // string concatenation.
    for (const auto& w : weeks) {
        label(kWeekTitleWidth, kWeekTitleHeight, w.title, 60, pal::white).savePng(dir / "storymenu" / (std::string(w.week) + ".png"));
        if (w.bg)
            rooftop(w.top, w.bottom, w.blocks).savePng(dir / "menubackgrounds" / (std::string("menu_") + w.bg + ".png"));
    }
}

} // namespace content
