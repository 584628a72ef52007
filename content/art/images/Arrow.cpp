#include "content/art/images/Arrow.h"

#include <cmath>

namespace content {

namespace {
// The up arrow in a unit box centred on the origin: a wide head over a short stem.
void arrowPath(cairo_t* cr, double s) {
    polygon(cr, {0, -0.45 * s, 0.45 * s, 0.0, 0.19 * s, 0.0, 0.19 * s, 0.40 * s, -0.19 * s, 0.40 * s,
                 -0.19 * s, 0.0, -0.45 * s, 0.0});
}
} // namespace

void drawArrow(cairo_t* cr, double cx, double cy, double size, int lane, const Rgb& base, double line) {
    static const double kAngle[] = {-M_PI / 2, M_PI, 0, M_PI / 2};
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 0.02 * size);
    cairo_rotate(cr, kAngle[lane & 3]);
    double s = size - line * 2.2;
    // A thick dark rim under everything gives the chunky outline with rounded corners.
    arrowPath(cr, s);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, line * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, base.darker(0.3));
    cairo_fill(cr);
    // Base tone, nudged toward the tip so the shade shows along the lower edge.
    cairo_save(cr);
    cairo_translate(cr, 0, -0.035 * s);
    cairo_scale(cr, 0.95, 0.95);
    arrowPath(cr, s);
    setColor(cr, base);
    cairo_fill(cr);
    cairo_restore(cr);
    // Inner plate.
    cairo_save(cr);
    cairo_translate(cr, 0, -0.05 * s);
    cairo_scale(cr, 0.55, 0.55);
    arrowPath(cr, s);
    setColor(cr, base.lighter(0.42));
    cairo_set_line_width(cr, line * 1.2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_restore(cr);
}

} // namespace content
