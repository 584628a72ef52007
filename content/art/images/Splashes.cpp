// noteSplashes: a burst of petals in the lane colour, two variants per lane, four frames each,
// spreading out and thinning as they fade.
#include <cmath>

#include "content/art/ArtJobs.h"
#include "content/art/kit/Draw.h"
#include "content/art/kit/SpriteSheet.h"

namespace content {

namespace {
// The skin being drawn: the lane colours, or the dark crimson of the notes to dodge.
thread_local bool tHurt = false;
// Reads tHurt instead of taking the skin as an argument, so the flag has to be set on this thread
// before splash() runs. The dodge skin keeps 15 percent of the lane colour, which still tells the
// four lanes apart.
Rgb skinColour(int lane) { return tHurt ? Rgb::hex(0x6A1A3A).mix(pal::lane(lane), 0.15) : pal::lane(lane); }
constexpr int kSize = 340;
constexpr int kFrames = 4;

Image splash(int lane, int variant, int frame) {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    double t = (frame + 1.0) / kFrames;  // 0.25 .. 1
    double cx = kSize / 2.0;
    int petals = variant == 0 ? 8 : 6;
    double turn = variant == 0 ? 0.0 : M_PI / 6;
    Rgb col = skinColour(lane).lighter(0.2);
    // Opacity drops slowly at first, about 0.97 at t 0.25, and ends at 0.45, so the last frame is
    // still visible.
    double alpha = 1.0 - 0.55 * t * t;
    for (int p = 0; p < petals; ++p) {
        double a = turn + p * 2 * M_PI / petals;
        double inner = 30 + 70 * t;
        // The t terms cancel: outer is 30 + 77 + 20 = 127 on all four frames. The petal shortens
        // because its inner end moves out from 47.5 to 100, and the tip stays within the canvas's
        // half-width of 170.
        double outer = inner + 70 * (1.1 - t) + 20;
        double width = 30 * (1.15 - t);
        cairo_save(cr);
        cairo_translate(cr, cx, cx);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        cairo_move_to(cr, inner, 0);
        cairo_curve_to(cr, inner + 10, -width, outer - 20, -width * 0.8, outer, 0);
        cairo_curve_to(cr, outer - 20, width * 0.8, inner + 10, width, inner, 0);
        cairo_close_path(cr);
        setColor(cr, col.withAlpha(alpha));
        // Keeps the path so that the outline follows the same petal; the stroke then clears it
        // before the streak begins.
        cairo_fill_preserve(cr);
        setColor(cr, pal::outline.withAlpha(alpha));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // A light streak along each petal.
        cairo_move_to(cr, inner + 12, 0);
        cairo_line_to(cr, outer - 18, 0);
        setColor(cr, pal::white.withAlpha(alpha * 0.7));
        cairo_set_line_width(cr, 5 * (1.2 - t));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Sparks between the petals.
    for (int p = 0; p < petals; ++p) {
        double a = turn + (p + 0.5) * 2 * M_PI / petals;
        // The sparks do travel, from 82.5 to 150, while their radius shrinks from 8.55 to 1.8.
        double r = 60 + 90 * t;
        ellipse(cr, cx + std::cos(a) * r, cx + std::sin(a) * r, 9 * (1.2 - t), 9 * (1.2 - t));
        setColor(cr, pal::white.withAlpha(alpha));
        cairo_fill(cr);
    }
    return c.image();
}
} // namespace

void makeSplashes(const ArtOut& out) {
    for (bool hurt : {false, true}) {
        tHurt = hurt;
        const char* colour[] = {"purple", "blue", "green", "red"};
        SpriteSheet sheet;
        for (int lane = 0; lane < 4; ++lane)
            for (int v = 0; v < 2; ++v)
                for (int f = 0; f < kFrames; ++f)
                    sheet.add(std::string("note splash ") + colour[lane] + " " + std::to_string(v + 1), splash(lane, v, f));
        sheet.write(out.images("shared") / (hurt ? "HURTnoteSplashes.png" : "noteSplashes.png"));
    }
    tHurt = false;
}

} // namespace content
