// FlxPoint: a 2D point or vector of doubles. Scale, offset, origin, velocity and scroll factors
// are points scripts reach by reference and walk into ("scale.x"); objects keep them inside
// themselves (FlxPointSlot). An optional change callback runs after set() (sprite groups use it
// to pass scroll factors on).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxPoint;

// The change callback of a point. Nearly every point has none, so it takes one pointer there.
class FlxPointCallback {
public:
    FlxPointCallback& operator=(std::function<void(FlxPoint&)> fn) {
        fn_ = fn ? std::make_unique<std::function<void(FlxPoint&)>>(std::move(fn)) : nullptr;
        return *this;
    }
    FlxPointCallback& operator=(std::nullptr_t) {
        fn_.reset();
        return *this;
    }
    explicit operator bool() const { return fn_ != nullptr; }
    void operator()(FlxPoint& p) const { (*fn_)(p); }

private:
    std::unique_ptr<std::function<void(FlxPoint&)>> fn_;
};

class FlxPoint : public rt::Object {
    RT_CLASS(FlxPoint, "flixel.math.FlxPoint")
    FlxPoint(double x = 0, double y = 0) : x(x), y(y) {}

    double x;
    double y;
    // Runs after set() and copyFrom(); null by default.
    FlxPointCallback onChange;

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

// A point stored inside the object it belongs to (a sprite's scale, velocity, offset...): read
// and written through -> and * like a FlxPointRef, without a heap object of its own to find.
// Asked for as a FlxPointRef (by scripts, or a caller that keeps it), it hands out a reference
// that keeps the owner alive, and the same point every time: references taken while another is
// held share its count, so the point's own shared_from_this works too.
// An owner whose point must be able to outlive it (a kept reference must not keep the owner)
// calls standalone(): the point then lives on the heap as a plain shared point.
class FlxPointSlot {
public:
    explicit FlxPointSlot(rt::Object* owner, double x = 0, double y = 0) : point_(x, y), at_(&point_), owner_(owner) {}
    FlxPointSlot(const FlxPointSlot&) = delete;
    FlxPointSlot& operator=(const FlxPointSlot&) = delete;

    FlxPoint* operator->() const { return at_; }
    FlxPoint& operator*() const { return *at_; }
    FlxPoint* get() const { return at_; }
    // A shared reference to the point. An owner no shared pointer holds gives a plain view
    // (valid while the owner lives).
    FlxPointRef ref() const;
    operator FlxPointRef() const { return ref(); }
    // Moves the point (its value) to a heap object of its own; call before handing it out.
    void standalone();

private:
    // The point and where it is, next to each other (read together on every access).
    mutable FlxPoint point_;
    FlxPoint* at_;
    rt::Object* owner_;
    FlxPointRef heap_;
};

}  // namespace flixel
