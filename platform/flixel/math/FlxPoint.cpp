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

FlxPointRef FlxPointSlot::ref() const {
    if (heap_) return heap_;
    if (auto held = point_.weak_from_this().lock()) return std::static_pointer_cast<FlxPoint>(held);
    rt::ObjectRef owner = owner_ ? owner_->weak_from_this().lock() : nullptr;
    if (!owner) return FlxPointRef(FlxPointRef(), &point_);
    // The count made here holds the owner; the point remembers it (weakly) for the next ask.
    // The owner is let go as soon as the last reference goes: the point's weak link to this
    // count must not keep it alive.
    return FlxPointRef(&point_, [owner = std::move(owner)](FlxPoint*) mutable { owner.reset(); });
}

void FlxPointSlot::standalone() {
    if (heap_) return;
    heap_ = FlxPoint::get(point_.x, point_.y);
    at_ = heap_.get();
}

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
