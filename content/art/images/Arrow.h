// The lane arrow shared by notes, receptors, splashes and menus.
#pragma once

#include <cairo.h>

#include "content/art/kit/Draw.h"

namespace content {

// Draws the arrow of [lane] (0 left, 1 down, 2 up, 3 right) centred on (cx, cy), [size] px
// across, in [base] with a lighter inner plate, a shade and an outline [line] px wide.
void drawArrow(cairo_t* cr, double cx, double cy, double size, int lane, const Rgb& base, double line);

} // namespace content
