// Menu and editor images in the default library: the week editor's tracks label, the blue
// menu backdrop, the missing-mod icon, the chart editor's event marker and logo and its snap
// indicator (one frame per snap), the character editor's pixel backdrop, the two credits
// icons and the loading picture.
#include <cmath>
#include <string>

#include "content/art/ArtJobs.h"
#include "content/art/characters/Designs.h"
#include "content/art/images/Arrow.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/Image.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/art/kit/Text.h"

namespace content {

namespace {
// Paints a set of unrelated pictures, each on its own canvas, and saves them under the default
// images folder. makeEditorArt runs straight through, and no picture depends on an earlier one, so
// the steps can be reordered or dropped singly. Two helpers make the text pictures and shrink
// their words to fit, while the rest is drawn inline in blocks that end each canvas's life early.
// Only the snap indicator goes through a sprite sheet, which has to collect its frames before it
// is written.
Image label(int w, int h, const std::string& text, double size, const Rgb& fill) {
    Canvas c(w, h);
    TextBox b = measureText(fonts::rounded, size, text);
    if (b.w > w - 24) size *= (w - 24) / b.w;
    drawTextCentred(c.cr(), fonts::rounded, size, text, w / 2.0, h / 2.0, fill, 6);
    return c.image();
}

Image badge(int size, const Rgb& fill, const std::string& text) {
    Canvas c(size, size);
    toned(c.cr(), [=](cairo_t* k) { roundedRect(k, 6, 6, size - 12, size - 12, size * 0.2); }, fill, 6, 0.08);
    double fs = size * 0.5;
    TextBox b = measureText(fonts::rounded, fs, text);
    // Keeps 15 pixels free on each side: a 150-pixel badge starts with font size 75 and allows
    // text 120 wide before shrinking it.
    if (b.w > size - 30) fs *= (size - 30) / b.w;
    drawTextCentred(c.cr(), fonts::rounded, fs, text, size / 2.0, size / 2.0, pal::white, 5);
    return c.image();
}
} // namespace

void makeEditorArt(const ArtOut& out) {
    auto dir = out.images();
    label(240, 56, "TRACKS", 44, Rgb::hex(0x7AC8FF)).savePng(dir / "Menu_Editor.png");
    {
        Canvas c(1290, 730);
        verticalGradient(c.cr(), 0, 0, 1290, 730, Rgb::hex(0x3A6AD8), Rgb::hex(0x7A4AD8));
        for (int i = 0; i < 18; ++i) {
            cairo_save(c.cr());
            // Stepping by fixed amounts and wrapping at the canvas edge looks scattered but is the
            // same on every run: arrow 4 lands at x 1648 - 1290 = 358 and y 884 - 730 = 154. The
            // save and restore around it keep one arrow's move and turn from adding to the next.
            cairo_translate(c.cr(), std::fmod(i * 397.0 + 60, 1290), std::fmod(i * 211.0 + 40, 730));
            cairo_rotate(c.cr(), (i % 5 - 2) * 0.2);
            drawArrow(c.cr(), 0, 0, 60 + (i % 3) * 20, i % 4, pal::white.withAlpha(0.16), 0.01);
            cairo_restore(c.cr());
        }
        c.image().savePng(dir / "menuBGBlue.png");
    }
    badge(150, Rgb::hex(0x5A5A78), "?").savePng(dir / "unknownMod.png");
    {
        Canvas c(60, 60);
        drawArrow(c.cr(), 30, 30, 50, 3, pal::gold, 5);
        c.image().savePng(dir / "eventArrow.png");
        Canvas l(80, 80);
        toned(l.cr(), [](cairo_t* k) { polygon(k, {40.0, 4.0, 76.0, 40.0, 40.0, 76.0, 4.0, 40.0}); }, pal::gold, 5);
        drawTextCentred(l.cr(), fonts::rounded, 40, "!", 40, 40, pal::outline, 0);
        l.image().savePng(dir / "eventLogo.png");
    }
    {
        // One frame per snap: 4, 8, 12, 16, 20, 24, 32, 48, 64, 96, 192.
        const int snaps[] = {4, 8, 12, 16, 20, 24, 32, 48, 64, 96, 192};
        SpriteSheet q;
        // The bound must match the length of the snaps table.
        for (int i = 0; i < 11; ++i) {
            Canvas c(48, 48);
            // The four lane colours repeat, so a growing share of white tells the repeats apart:
            // snaps 4 and 16 both use lane 0, with 0 and 0.2 white.
            Rgb col = pal::lane(i % 4).mix(pal::white, i / 20.0);
            toned(c.cr(), [](cairo_t* k) { ellipse(k, 24, 24, 20, 20); }, col, 4);
            drawTextCentred(c.cr(), fonts::sansBold, snaps[i] >= 100 ? 14 : 18, std::to_string(snaps[i]), 24, 24, pal::white, 3);
            // Every frame has the same name, so the order of adding is what links a frame to its
            // snap: the first is 4, the last 192.
            q.add("chart_quant", c.image());
        }
        q.write(dir / "chart_quant.png");
    }
    {
        Canvas c(2600, 1600);
        verticalGradient(c.cr(), 0, 0, 2600, 1600, Rgb::hex(0xFFB060), Rgb::hex(0xFF7A3A));
        for (int y = 0; y < 1600; y += 80)
            for (int x = (y / 80) % 2 * 80; x < 2600; x += 160)
                flat(c.cr(), [&](cairo_t* k) { cairo_rectangle(k, x, y, 80, 80); }, pal::white.withAlpha(0.08), 0);
        c.image().savePng(dir / "orange.png");
    }
    // The credits' two entries: the team's lead and its sound designer, as little heads.
    const std::pair<const char*, MascotDesign> credits[] = {{"lead", playerDesign()}, {"sound", friendDesign()}};
    for (const auto& [name, design] : credits) {
        Canvas c(150, 150);
        MascotPose p;
        p.mouth = 0.4;
        cairo_translate(c.cr(), 75, 80);
        cairo_scale(c.cr(), 0.6, 0.6);
        drawMascotHead(c.cr(), 0, 0, design, p);
        c.image().savePng(dir / "credits" / (std::string(name) + ".png"));
    }
    {
        Canvas c(1280, 720);
        verticalGradient(c.cr(), 0, 0, 1280, 720, Rgb::hex(0x2B2160), Rgb::hex(0xE0607A));
        drawTextCentred(c.cr(), fonts::rounded, 110, "LOADING", 640, 360, pal::white, 10);
        // The arrows are centred at x 430, 570, 710 and 850, evenly about the middle of the
        // picture at 640.
        for (int lane = 0; lane < 4; ++lane) drawArrow(c.cr(), 430 + lane * 140, 520, 110, lane, pal::lane(lane), 7);
        c.image().savePng(dir / "tunekay.png");
    }
}

} // namespace content
