// The default stage, a rooftop show at night: the backdrop (sky, skyline, a wall of speakers),
// the stage floor, a hanging light with its beam (used twice, once mirrored) and the curtains
// framing the view in front of everything.
#include <cmath>

#include "content/art/ArtJobs.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/Image.h"

namespace content {

namespace {
Image stageBack() {
    const int W = 2500, H = 1200;
    Canvas c(W, H);
    cairo_t* cr = c.cr();
    verticalGradient(cr, 0, 0, W, H, Rgb::hex(0x171338), Rgb::hex(0x6A2E74));
    // Stars.
    for (int i = 0; i < 90; ++i) {
        // The steps are fixed multiples wrapped into the sky, not random numbers, so each run
        // gives the same stars: i = 4 lands at 2932 - 2500 = 432 across and 1556 - 1200 = 356
        // down.
        double x = std::fmod(i * 733.0, W), y = std::fmod(i * 389.0, H * 0.5);
        flat(cr, [&](cairo_t* k) { ellipse(k, x, y, 2 + i % 3, 2 + i % 3); }, pal::white.withAlpha(0.5 + 0.1 * (i % 4)), 0);
    }
    flat(cr, [](cairo_t* k) { ellipse(k, 1580, 190, 90, 90); }, Rgb::hex(0xFFF1C4), 0);
    // Far skyline, then nearer blocks with lit windows.
    for (int layer = 0; layer < 2; ++layer) {
        Rgb col = layer == 0 ? Rgb::hex(0x2A2056) : Rgb::hex(0x1D1640);
        double base = 760 + layer * 60;
        for (int i = 0; i < 21; ++i) {
            // Blocks are 110 to 180 wide but start 125 apart, so some overlap and others leave a
            // gap. The near layer is shifted 50 to the left so the two rows do not line up.
            double w = 110 + std::fmod(i * 37.0 + layer * 11, 70), x = i * 125.0 - layer * 50;
            double h = 200 + std::fmod(i * 97.0 + layer * 41, 260) - layer * 60;
            // The extra 400 carries a block below its base line; the near row ends at 1220, past
            // the bottom of the canvas, so no sky shows under it.
            flat(cr, [&](cairo_t* k) { cairo_rectangle(k, x, base - h, w, h + 400); }, col, 0);
            // Windows go on the near layer alone. The remainder test lights one window in four
            // along a floor and shifts the pattern from floor to floor.
            if (layer == 1)
                for (int wy = 0; wy * 44 < h - 40; ++wy)
                    for (int wx = 0; wx * 30 < w - 30; ++wx)
                        if ((i * 7 + wx * 3 + wy * 5) % 4 == 0)
                            flat(cr, [&](cairo_t* k) { cairo_rectangle(k, x + 14 + wx * 30, base - h + 22 + wy * 44, 14, 20); },
                                 Rgb::hex(0xFFD26A, 0.75), 0);
        }
    }
    // The wall behind the stage with two speaker stacks.
    toned(cr, [](cairo_t* k) { cairo_rectangle(k, 150, 640, 1600, 560); }, Rgb::hex(0x3B2F52), 6, 0.02);
    for (int s = 0; s < 2; ++s) {
        double x = s == 0 ? 230 : 1450;
        for (int j = 0; j < 2; ++j) {
            // Two cabinets of 220 with a gap of 10. The upper one starts at 520, so it rises 120
            // above the top of the wall at 640.
            double y = 520 + j * 230;
            toned(cr, [&](cairo_t* k) { roundedRect(k, x, y, 220, 220, 16); }, Rgb::hex(0x2A2440), 6, 0.04);
            flat(cr, [&](cairo_t* k) { ellipse(k, x + 110, y + 120, 70, 70); }, Rgb::hex(0x15121F), 5);
            flat(cr, [&](cairo_t* k) { ellipse(k, x + 110, y + 120, 30, 30); }, Rgb::hex(0x55E6FF, 0.7), 4);
            flat(cr, [&](cairo_t* k) { ellipse(k, x + 110, y + 38, 20, 20); }, Rgb::hex(0x15121F), 4);
        }
    }
    // A banner between the stacks.
    toned(cr, [](cairo_t* k) { roundedRect(k, 700, 600, 500, 110, 20); }, Rgb::hex(0xC24B99), 6, 0.05);
    // The four centres run from 790 to 1111, which puts the row in the middle of the banner, whose
    // centre is at 950.
    for (int lane = 0; lane < 4; ++lane)
        flat(cr, [&](cairo_t* k) { ellipse(k, 790 + lane * 107, 655, 26, 26); }, pal::lane(lane), 5);
    return c.image();
}

Image stageFront() {
    const int W = 2400, H = 400;
    Canvas c(W, H);
    cairo_t* cr = c.cr();
    verticalGradient(cr, 0, 0, W, H, Rgb::hex(0x6B4A3A), Rgb::hex(0x3A2820));
    // Planks running toward the viewer.
    for (int i = -14; i <= 14; ++i) {
        // Seams are 90 apart at the back and 150 at the front, which gives the perspective. With i
        // up to 14 the back edge spans -60 to 2460, so the boards reach both sides.
        double top = W / 2.0 + i * 90, bottom = W / 2.0 + i * 150;
        cairo_move_to(cr, top, 0);
        cairo_line_to(cr, bottom, H);
        setColor(cr, Rgb::hex(0x2A1C16, 0.6));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Front lip with lights.
    flat(cr, [](cairo_t* k) { cairo_rectangle(k, 0, 0, W, 26); }, Rgb::hex(0x8A6A52), 0);
    flat(cr, [](cairo_t* k) { cairo_rectangle(k, 0, 22, W, 6); }, Rgb::hex(0x2A1C16), 0);
    for (int i = 0; i < 24; ++i)
        flat(cr, [&](cairo_t* k) { ellipse(k, 50 + i * 100, 13, 7, 7); }, Rgb::hex(0xFFE08A), 3);
    return c.image();
}

Image stageLight() {
    const int W = 300, H = 700;
    Canvas c(W, H);
    cairo_t* cr = c.cr();
    // The beam, a soft cone fading downward.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 80, 0, H);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.75, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.75, 0.0);
    // The beam starts at 90, above the lamp's lower edge at 96, and is painted first so that the
    // lamp hides where it begins.
    polygon(cr, {120.0, 90.0, 180.0, 90.0, 300.0, double(H), 0.0, double(H)});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Cairo's context holds its own reference to the source, so this releases just the reference
    // made by the create call.
    cairo_pattern_destroy(p);
    // The lamp.
    stroke(cr, [](cairo_t* k) { cairo_move_to(k, 150, 0); cairo_line_to(k, 150, 40); }, pal::outline, 10);
    toned(cr, [](cairo_t* k) { polygon(k, {110.0, 30.0, 190.0, 30.0, 200.0, 96.0, 100.0, 96.0}); }, Rgb::hex(0x4A4460), 6);
    flat(cr, [](cairo_t* k) { ellipse(k, 150, 96, 50, 12); }, Rgb::hex(0xFFF4C8), 5);
    return c.image();
}

Image stageCurtains() {
    const int W = 2400, H = 1200;
    Canvas c(W, H);
    cairo_t* cr = c.cr();
    Rgb red = Rgb::hex(0x9E2448);
    for (int side = 0; side < 2; ++side) {
        for (int f = 0; f < 5; ++f) {
            // Both sides count from the outer edge inward: 0 to 280 on the left, 2330 down to 2050
            // on the right. A fold is 80 wide on a step of 70, so the next one covers 10 of it and
            // hides the seam.
            double x0 = side == 0 ? f * 70.0 : W - (f + 1) * 70.0;
            toned(cr, [&](cairo_t* k) {
                cairo_move_to(k, x0, 0);
                cairo_line_to(k, x0 + 80, 0);
                // Positive on the left and negative on the right, so both sides bulge toward the
                // middle. The inner folds bulge more, from 40 up to 128.
                double sway = (side == 0 ? 1 : -1) * (40 + f * 22);
                cairo_curve_to(k, x0 + 80 + sway, H * 0.5, x0 + 80 + sway * 0.3, H * 0.8, x0 + 80, H);
                cairo_line_to(k, x0, H);
                cairo_curve_to(k, x0 + sway * 0.3, H * 0.8, x0 + sway, H * 0.5, x0, 0);
                cairo_close_path(k);
            }, f % 2 ? red : red.darker(0.15), 6, 0.04);
        }
    }
    // The valance across the top, scalloped.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, W, 0);
    cairo_line_to(cr, W, 150);
    // The path already stands at the right end, so the scallops run from 12 down to 1 and finish
    // at x 0, ready to close. With both control points at 230, a scallop hangs to 150 * 0.25 + 230
    // * 0.75 = 210.
    for (int i = 12; i > 0; --i) {
        double x1 = W * (i - 1) / 12.0, xm = W * (i - 0.5) / 12.0;
        cairo_curve_to(cr, W * i / 12.0 - 20, 230, xm, 230, x1, 150);
        (void)xm;
    }
    cairo_close_path(cr);
    setColor(cr, red.darker(0.1));
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    flat(cr, [](cairo_t* k) { cairo_rectangle(k, 0, 118, 2400, 16); }, pal::gold, 4);
    return c.image();
}
} // namespace

void makeStage(const ArtOut& out) {
    auto dir = out.images("shared");
    stageBack().savePng(dir / "stageback.png");
    stageFront().savePng(dir / "stagefront.png");
    stageLight().savePng(dir / "stage_light.png");
    stageCurtains().savePng(dir / "stagecurtains.png");
}

} // namespace content
