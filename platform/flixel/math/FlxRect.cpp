/*
 * Geometry tests and script bindings for a rectangle stored as a corner plus a size. The two tests
 * treat edges differently: overlaps compares strictly, containsPoint inclusively.
 */
#include "platform/flixel/math/FlxRect.h"

#include <fmt/format.h>

#include "platform/flixel/math/FlxPoint.h"

namespace flixel {

FlxRect& FlxRect::set(double nx, double ny, double nw, double nh) {
    x = nx;
    y = ny;
    width = nw;
    height = nh;
    return *this;
}

// Both axes must pass. With x 0 and width 10, a rectangle starting at x 10 fails because 10 < 10
// is false, so neighbours that only touch do not count.
bool FlxRect::overlaps(const FlxRect& r) const {
    return r.x + r.width > x && r.x < x + width && r.y + r.height > y && r.y < y + height;
}

// The far edges are included: in a 10 by 10 rectangle at 0,0 the point 10,10 is inside.
bool FlxRect::containsPoint(const FlxPoint& p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
}

std::string FlxRect::toString() const { return fmt::format("(x: {} | y: {} | w: {} | h: {})", x, y, width, height); }

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// Scripts may pass null to overlaps and containsPoint; the lambdas answer false before
// dereferencing.
void FlxRect::reflect(rt::ClassBuilder<FlxRect>& c) {
    c.base<rt::Object>()
        .constructor<double, double, double, double>({"x", "y", "width", "height"}, rt::defaults(0, 0, 0, 0))
        .field("x", &FlxRect::x)
        .field("y", &FlxRect::y)
        .field("width", &FlxRect::width)
        .field("height", &FlxRect::height)
        .property("left", &FlxRect::left)
        .property("right", &FlxRect::right)
        .property("top", &FlxRect::top)
        .property("bottom", &FlxRect::bottom)
        .staticMethod("get", [](double x, double y, double w, double h) { return FlxRect::get(x, y, w, h); },
                      rt::defaults(0, 0, 0, 0))
        .method("put", &FlxRect::put)
        .method("set", &FlxRect::set, rt::defaults(0, 0, 0, 0))
        .method("overlaps", [](FlxRect& r, const FlxRectRef& o) { return o && r.overlaps(*o); })
        .method("containsPoint", [](FlxRect& r, const std::shared_ptr<FlxPoint>& p) { return p && r.containsPoint(*p); });
}

}  // namespace flixel
