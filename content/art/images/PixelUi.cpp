// The pixel stages' UI in shared/images/pixelUI: the note grid (4×5 cells of 17×17: receptors,
// note heads, pressed and two confirm rows), the hold grid (4×2 cells of 7×6: pieces, ends),
// their dark "HURT" twins, the three countdown words and the rating and digit pop-ups, all
// drawn at six times the size and reduced to hard pixels.
#include <string>

#include "content/art/ArtJobs.h"
#include "content/art/images/Arrow.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/Image.h"
#include "content/art/kit/Pixel.h"
#include "content/art/kit/Text.h"

namespace content {

namespace {
constexpr int kZoom = 6;

Rgb laneOf(int lane, bool hurt) { return hurt ? Rgb::hex(0x6A1A3A).mix(pal::lane(lane), 0.15) : pal::lane(lane); }

void noteGrid(const ArtOut& out, bool hurt) {
    const int cell = 17;
    Canvas big(cell * 4 * kZoom, cell * 5 * kZoom);
    cairo_t* cr = big.cr();
    const double c = cell * kZoom / 2.0;
    for (int row = 0; row < 5; ++row)
        for (int lane = 0; lane < 4; ++lane) {
            Rgb col = laneOf(lane, hurt);
            double size = 15 * kZoom;
            if (row == 0) col = Rgb::hex(0x8FA5B8);
            if (row == 2) col = col.mix(Rgb::hex(0x8FA5B8), 0.45), size *= 0.85;
            if (row >= 3) col = col.lighter(row == 3 ? 0.3 : 0.15);
            drawArrow(cr, lane * cell * kZoom + c, row * cell * kZoom + c, size, lane, col, 10);
        }
    pixelate(big.image(), kZoom).savePng(out.images("shared") / "pixelUI" / (hurt ? "HURTNOTE_assets.png" : "NOTE_assets.png"));
    // Holds: 7 wide, 6 high; the end rounds off at the bottom.
    Canvas holds(7 * 4 * kZoom, 6 * 2 * kZoom);
    for (int lane = 0; lane < 4; ++lane) {
        double x = lane * 7 * kZoom;
        Rgb col = laneOf(lane, hurt);
        flat(holds.cr(), [&](cairo_t* k) { cairo_rectangle(k, x + 8, 0, 7 * kZoom - 16, 6 * kZoom); }, col, 8);
        flat(holds.cr(), [&](cairo_t* k) { roundedRect(k, x + 8, 6 * kZoom - 10, 7 * kZoom - 16, 6 * kZoom, 14); }, col, 8);
    }
    pixelate(holds.image(), kZoom).savePng(out.images("shared") / "pixelUI" / (hurt ? "HURTNOTE_assetsENDS.png" : "NOTE_assetsENDS.png"));
}

// A pixel word about [w]×[h] pixels.
Image word(int w, int h, const std::string& text, const Rgb& fill) {
    Canvas c(w * kZoom, h * kZoom);
    double size = h * kZoom * 0.8;
    TextBox b = measureText(fonts::sansBold, size, text);
    if (b.w > w * kZoom - 40) size *= (w * kZoom - 40) / b.w;
    drawTextCentred(c.cr(), fonts::sansBold, size, text, w * kZoom / 2.0, h * kZoom / 2.0, fill, 14);
    return pixelate(c.image(), kZoom);
}
} // namespace

void makePixelUi(const ArtOut& out) {
    noteGrid(out, false);
    noteGrid(out, true);
    auto dir = out.images("shared") / "pixelUI";
    word(90, 40, "READY?", Rgb::hex(0x55E6FF)).savePng(dir / "ready-pixel.png");
    word(70, 40, "SET", pal::gold).savePng(dir / "set-pixel.png");
    word(70, 40, "GO!", pal::pink).savePng(dir / "date-pixel.png");
    word(60, 24, "SICK!", Rgb::hex(0x5CF06A)).savePng(dir / "sick-pixel.png");
    word(60, 24, "GOOD", Rgb::hex(0x6EC8FF)).savePng(dir / "good-pixel.png");
    word(60, 24, "BAD", Rgb::hex(0xFFB347)).savePng(dir / "bad-pixel.png");
    word(60, 24, "YIKES", Rgb::hex(0xB0A0B8)).savePng(dir / "shit-pixel.png");
    word(60, 24, "COMBO", pal::white).savePng(dir / "combo-pixel.png");
    for (int d = 0; d < 10; ++d) word(10, 12, std::to_string(d), pal::white).savePng(dir / ("num" + std::to_string(d) + "-pixel.png"));
}

} // namespace content
