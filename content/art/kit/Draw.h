// The drawing kit over cairo: colours, the palette, shape paths, and the house style of flat
// fills with a shade and a highlight under a dark outline of constant width.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace content {

// A colour with components in 0..1 (straight alpha).
struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
    // From 0xRRGGBB.
    static Rgb hex(uint32_t rgb, double alpha = 1);
    // Mixed toward black by [t] (0..1).
    Rgb darker(double t) const;
    // Mixed toward white by [t] (0..1).
    Rgb lighter(double t) const;
    // Linear mix toward [o] by [t].
    Rgb mix(const Rgb& o, double t) const;
    Rgb withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// The shared palette.
namespace pal {
inline const Rgb outline = Rgb::hex(0x1C1230);    // every outline
inline const Rgb white = Rgb::hex(0xFFFFFF);
inline const Rgb laneLeft = Rgb::hex(0xC24B99);   // purple
inline const Rgb laneDown = Rgb::hex(0x00FFFF);   // cyan
inline const Rgb laneUp = Rgb::hex(0x12FA05);     // green
inline const Rgb laneRight = Rgb::hex(0xF9393F);  // red
inline const Rgb missTint = Rgb::hex(0x5A4BC8);   // blue-purple wash of misses
inline const Rgb gold = Rgb::hex(0xFFC93C);
inline const Rgb pink = Rgb::hex(0xFF5FA8);
// Lane colour by lane 0..3.
Rgb lane(int lane);
} // namespace pal

using PathFn = std::function<void(cairo_t*)>;

void setColor(cairo_t* cr, const Rgb& c);

// Paths (the current path is replaced).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A closed polygon through the points (x0, y0, x1, y1, ...).
void polygon(cairo_t* cr, std::initializer_list<double> xy);
// A capsule (rounded limb) from (x0, y0) to (x1, y1) of thickness [w].
void capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double w);

// Fills the path [shape] with [base], shades the side away from the light with a darker tone,
// adds a soft highlight, then strokes the outline ([line] px wide; 0 = none).
void toned(cairo_t* cr, const PathFn& shape, const Rgb& base, double line, double shadeShift = 0.12);
// Fills [shape] flat with [fill] and strokes the outline.
void flat(cairo_t* cr, const PathFn& shape, const Rgb& fill, double line);
// Strokes [shape] only, in [color].
void stroke(cairo_t* cr, const PathFn& shape, const Rgb& color, double line);

// A vertical gradient over the rectangle, from [top] to [bottom].
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, const Rgb& top, const Rgb& bottom);

// Paints [tint] over everything drawn so far where it is opaque ([amount] 0..1), keeping alpha.
void tintDrawn(cairo_t* cr, const Rgb& tint, double amount);

} // namespace content
