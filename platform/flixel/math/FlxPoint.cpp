#include "platform/flixel/math/FlxPoint.h"

#include <cmath>
#include <fmt/format.h>

namespace flixel {

FlxPoint& FlxPoint::set(double nx, double ny) {
    x = nx;
    y = ny;
    if (onChange) onChange(*this);
    return *this;
}

FlxPoint& FlxPoint::add(double dx, double dy) { return set(x + dx, y + dy); }
FlxPoint& FlxPoint::subtract(double dx, double dy) { return set(x - dx, y - dy); }
FlxPoint& FlxPoint::scale(double kx, double ky) { return set(x * kx, y * ky); }

double FlxPoint::distanceTo(const FlxPoint& p) const { return std::hypot(p.x - x, p.y - y); }

std::string FlxPoint::toString() const { return fmt::format("(x: {} | y: {})", x, y); }

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxPoint::reflect(rt::ClassBuilder<FlxPoint>& c) {
    c.base<rt::Object>()
        .constructor<double, double>({"x", "y"}, rt::defaults(0, 0))
        .field("x", &FlxPoint::x)
        .field("y", &FlxPoint::y)
        .staticMethod("get", [](double x, double y) { return FlxPoint::get(x, y); }, rt::defaults(0, 0))
        .method("put", &FlxPoint::put)
        .method("set", &FlxPoint::set, rt::defaults(0, 0))
        .method("add", &FlxPoint::add, rt::defaults(0, 0))
        .method("subtract", &FlxPoint::subtract, rt::defaults(0, 0))
        .method("copyFrom", [](FlxPoint& p, const FlxPointRef& o) -> FlxPoint& {
            if (o) p.copyFrom(*o);
            return p;
        })
        .method("distanceTo", [](FlxPoint& p, const FlxPointRef& o) { return o ? p.distanceTo(*o) : 0.0; });
}

}  // namespace flixel
