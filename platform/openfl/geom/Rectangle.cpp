/*
 * Computes the overlap of two rectangles and registers the class for scripts.
 */
#include "platform/openfl/geom/Rectangle.h"

#include <algorithm>

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

// Returns a new rectangle, not null, even when other is null, so callers can test isEmpty
// directly. (0, 0, 10, 10) and (6, 4, 10, 10) give edges 6, 4, 10, 10 and so the result (6, 4, 4,
// 6).
RectangleRef Rectangle::intersection(const RectangleRef& other) const {
    if (!other) return std::make_shared<Rectangle>();
    double l = std::max(x, other->x), t = std::max(y, other->y);
    double r = std::min(right(), other->right()), b = std::min(bottom(), other->bottom());
    // The comparison includes equality, so rectangles that only share an edge count as not
    // overlapping.
    if (r <= l || b <= t) return std::make_shared<Rectangle>();
    return std::make_shared<Rectangle>(l, t, r - l, b - t);
}

// The four edges are registered with getters only, because they are derived from the position and
// size; scripts move an edge by changing those fields.
void Rectangle::reflect(rt::ClassBuilder<Rectangle>& c) {
    c.base<rt::Object>()
        .constructor<double, double, double, double>({"x", "y", "width", "height"},
                                                     rt::defaults(0.0, 0.0, 0.0, 0.0))
        .field("x", &Rectangle::x)
        .field("y", &Rectangle::y)
        .field("width", &Rectangle::width)
        .field("height", &Rectangle::height)
        .property("left", [](Rectangle& r) { return r.x; })
        .property("top", [](Rectangle& r) { return r.y; })
        .property("right", &Rectangle::right)
        .property("bottom", &Rectangle::bottom)
        .method("isEmpty", &Rectangle::isEmpty)
        .method("contains", &Rectangle::contains)
        .method("intersection", &Rectangle::intersection)
        .method("clone", &Rectangle::clone)
        .method("setTo", &Rectangle::setTo);
}

}  // namespace openfl
