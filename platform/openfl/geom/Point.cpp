/*
 * Registers Point for scripts, with both coordinates optional and 0 by default; its methods are
 * inline in the header.
 */
#include "platform/openfl/geom/Point.h"

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void Point::reflect(rt::ClassBuilder<Point>& c) {
    c.base<rt::Object>()
        .constructor<double, double>({"x", "y"}, rt::defaults(0.0, 0.0))
        .field("x", &Point::x)
        .field("y", &Point::y)
        .method("clone", &Point::clone)
        .method("setTo", &Point::setTo);
}

}  // namespace openfl
