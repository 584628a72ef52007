/*
 * Supplies the colour arithmetic, path builders and painters used by the art jobs. The path
 * builders only append a closed shape to the current path, so several can be combined before
 * painting. The painters take a function that builds a path, clear any earlier path, and call it
 * as often as they need. Coordinates have y pointing down, and later calls paint over earlier
 * ones.
 */
#include "content/art/kit/Draw.h"

#include <cmath>

namespace content {

// Bits above the lowest 24 are ignored, so opacity comes only from alpha. 0xFF8000 gives 1, about
// 0.502 and 0.
Rgb Rgb::hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}
// At t 0 the colour is unchanged and at 1 it is black. Alpha is kept here and in lighter, whereas
// mix blends it too.
Rgb Rgb::darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
Rgb Rgb::lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
Rgb Rgb::mix(const Rgb& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Rgb pal::lane(int lane) {
    // The mask wraps any number into 0 to 3, so lane 5 is drawn as lane 1.
    switch (lane & 3) {
    case 0: return laneLeft;
    case 1: return laneDown;
    case 2: return laneUp;
    default: return laneRight;
    }
}

void setColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side so that the corner arcs cannot overlap: a 40
    // by 10 box with radius 20 gets 5.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path, cairo would join the previous point to the first arc with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A unit circle is stretched to size, and the scale is undone before anyone strokes it, so the
    // line keeps an even width. Both radii must be nonzero, since cairo rejects a scale of zero.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void polygon(cairo_t* cr, std::initializer_list<double> xy) {
    auto it = xy.begin();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, it[0], it[1]);
    // Needs at least one x, y pair, and a leftover odd number is ignored.
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, it[i], it[i + 1]);
    cairo_close_path(cr);
}

void capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
    double dx = x1 - x0, dy = y1 - y0;
    double len = std::hypot(dx, dy);
    double ang = std::atan2(dy, dx);
    double r = w / 2;
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    // Once rotated, the segment lies along the x axis and two half circles close it. Equal end
    // points give a circle of diameter w.
    cairo_rotate(cr, ang);
    cairo_new_sub_path(cr);
    cairo_arc(cr, len, 0, r, -M_PI / 2, M_PI / 2);
    cairo_arc(cr, 0, 0, r, M_PI / 2, 1.5 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// The shape function runs two or three times, so it must build the same path each time.
void toned(cairo_t* cr, const PathFn& shape, const Rgb& base, double line, double shadeShift) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    double x0, y0, x1, y1;
    // Measured before clipping, because the clip consumes the path.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    double size = std::max(x1 - x0, y1 - y0);
    cairo_clip(cr);
    // Shade: the whole shape darker, then the base shifted toward the upper left on top, which
    // leaves a crescent of shade on the lower right.
    setColor(cr, base.darker(0.28));
    cairo_paint(cr);
    cairo_save(cr);
    cairo_translate(cr, -size * shadeShift, -size * shadeShift);
    cairo_new_path(cr);
    shape(cr);
    setColor(cr, base);
    cairo_fill(cr);
    cairo_restore(cr);
    // Highlight: a soft oval in the upper left.
    ellipse(cr, x0 + (x1 - x0) * 0.32, y0 + (y1 - y0) * 0.25, (x1 - x0) * 0.16, (y1 - y0) * 0.1);
    setColor(cr, base.lighter(0.45).withAlpha(0.55 * base.a));
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline comes after the restore, otherwise the clip would cut off its outer half.
    if (line > 0) stroke(cr, shape, pal::outline, line);
}

void flat(cairo_t* cr, const PathFn& shape, const Rgb& fill, double line) {
    cairo_new_path(cr);
    shape(cr);
    setColor(cr, fill);
    if (line > 0) {
        cairo_fill_preserve(cr);
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void stroke(cairo_t* cr, const PathFn& shape, const Rgb& color, double line) {
    cairo_new_path(cr);
    shape(cr);
    setColor(cr, color);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, const Rgb& top, const Rgb& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void tintDrawn(cairo_t* cr, const Rgb& tint, double amount) {
    // ATOP keeps the drawn alpha and mixes the colour toward the tint.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, amount);
    // Paints everything inside the current clip, so it must be called after the drawing it should
    // tint.
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace content
