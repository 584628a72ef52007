// The title screen: the bumping logo, the press-enter banner (idle, pressed flash, freeze), the
// extra logo of the intro, and images/gfDanceTitle.json (placements and the title tempo).
#include <cmath>

#include "content/art/ArtJobs.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/art/kit/Text.h"
#include "content/art/images/Arrow.h"
#include "content/common/Files.h"
#include "content/common/Json.h"

namespace content {

namespace {
constexpr int kLogoW = 620, kLogoH = 420;

// The game's logo: two stacked words on a tilted badge ringed with the four lane arrows.
Image logoFrame(double pump) {
    Canvas c(kLogoW, kLogoH);
    cairo_t* cr = c.cr();
    double s = 1 + 0.06 * pump;
    cairo_translate(cr, kLogoW / 2.0, kLogoH / 2.0);
    cairo_scale(cr, s, s);
    cairo_rotate(cr, -0.06);
    toned(cr, [](cairo_t* k) { roundedRect(k, -255, -125, 510, 250, 60); }, Rgb::hex(0x3B1F6E), 8, 0.05);
    stroke(cr, [](cairo_t* k) { roundedRect(k, -238, -108, 476, 216, 46); }, pal::pink, 6);
    for (int lane = 0; lane < 4; ++lane)
        drawArrow(cr, -150 + lane * 100, 150, 74, lane, pal::lane(lane), 5);
    drawTextCentred(cr, fonts::rounded, 96, "VELDOR", 0, -46, pal::gold, 9);
    drawTextCentred(cr, fonts::rounded, 84, "BEATS", 0, 52, Rgb::hex(0x55E6FF), 9);
    // Sparkles.
    for (int i = 0; i < 3; ++i) {
        double x = -220 + i * 215, y = -132 + (i == 1 ? -14 : 0), r = 14 + 6 * pump;
        polygon(cr, {x, y - r, x + r * 0.3, y - r * 0.3, x + r, y, x + r * 0.3, y + r * 0.3, x, y + r, x - r * 0.3,
                     y + r * 0.3, x - r, y, x - r * 0.3, y - r * 0.3});
        setColor(cr, pal::white);
        cairo_fill_preserve(cr);
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    return c.image();
}

Image enterFrame(const Rgb& fill, double glow) {
    Canvas c(1100, 100);
    cairo_t* cr = c.cr();
    if (glow > 0) {
        roundedRect(cr, 60, 8, 980, 84, 40);
        setColor(cr, pal::white.withAlpha(0.35 * glow));
        cairo_fill(cr);
    }
    drawTextCentred(cr, fonts::rounded, 62, "PRESS ENTER TO PLAY", 550, 50, fill, 7);
    return c.image();
}

// The extra logo of the intro: a little studio mark.
Image studioMark() {
    Canvas c(420, 300);
    cairo_t* cr = c.cr();
    toned(cr, [](cairo_t* k) { ellipse(k, 210, 120, 110, 110); }, Rgb::hex(0x1FA7A0), 8);
    for (int i = 0; i < 5; ++i) {
        double h = 30 + 22 * std::sin(i * 1.3 + 0.5) + 20;
        flat(cr, [&](cairo_t* k) { roundedRect(k, 150 + i * 26, 120 - h / 2, 16, h, 8); }, pal::white, 4);
    }
    drawTextCentred(cr, fonts::rounded, 40, "MADE IN CODE", 210, 262, pal::white, 6);
    return c.image();
}
} // namespace

void makeTitle(const ArtOut& out) {
    SpriteSheet logo;
    const double pumps[] = {1, 0.8, 0.55, 0.35, 0.2, 0.1, 0.04, 0};
    for (double p : pumps) logo.add("logo bumpin", logoFrame(p));
    logo.write(out.images() / "logoBumpin.png");

    SpriteSheet enter;
    for (int i = 0; i < 12; ++i) {
        // Idle: the colour breathes between white and a pale cyan.
        double t = 0.5 + 0.5 * std::cos(i / 12.0 * 2 * M_PI);
        enter.add("ENTER IDLE", enterFrame(pal::white.mix(Rgb::hex(0x8FF3FF), 1 - t), 0));
    }
    for (int i = 0; i < 4; ++i) enter.add("ENTER PRESSED", enterFrame(i % 2 ? pal::white : pal::gold, i % 2 ? 1 : 0.4));
    enter.add("ENTER FREEZE", enterFrame(pal::gold, 0.5));
    enter.write(out.images() / "titleEnter.png");

    studioMark().savePng(out.images() / "titleLogo2.png");

    // The logo is centred by the screen; the dancer stands to the right, the banner along the bottom.
    Json layout = Json::object({{"titlex", 330}, {"titley", 150}, {"startx", 90}, {"starty", 590},
                                {"gfx", 820}, {"gfy", 180}, {"backgroundSprite", ""}, {"bpm", 100}});
    writeFile(out.images() / "gfDanceTitle.json", layout.dump() + "\n");
}

} // namespace content
