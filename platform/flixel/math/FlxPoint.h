// FlxPoint: a 2D point or vector of doubles. Scale, offset, origin, velocity and scroll factors
// are points held by shared reference, so scripts walk into them ("scale.x"). An optional
// change callback runs after set() (sprite groups use it to pass scroll factors on).
#pragma once

#include <functional>
#include <memory>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxPoint : public rt::Object {
    RT_CLASS(FlxPoint, "flixel.math.FlxPoint")
    FlxPoint(double x = 0, double y = 0) : x(x), y(y) {}

    double x;
    double y;
    // Runs after set() and copyFrom(); null by default.
    std::function<void(FlxPoint&)> onChange;

    // A new point (the engine pools points; ours are plain shared objects).
    static std::shared_ptr<FlxPoint> get(double x = 0, double y = 0) { return std::make_shared<FlxPoint>(x, y); }
    // Returns the point to the pool: nothing to do for shared objects.
    void put() {}
    FlxPoint& set(double nx = 0, double ny = 0);
    FlxPoint& add(double dx = 0, double dy = 0);
    FlxPoint& subtract(double dx = 0, double dy = 0);
    FlxPoint& scale(double kx, double ky);
    FlxPoint& copyFrom(const FlxPoint& p) { return set(p.x, p.y); }
    bool equals(const FlxPoint& p) const { return x == p.x && y == p.y; }
    // Distance to [p] in the same units.
    double distanceTo(const FlxPoint& p) const;
    std::string toString() const override;
};

using FlxPointRef = std::shared_ptr<FlxPoint>;

}  // namespace flixel
