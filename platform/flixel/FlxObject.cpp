/*
 * Gives a basic object a place in the world: motion moves it each update, and the queries compare
 * its hit box with other objects, points and a camera's view. Hit boxes are upright rectangles in
 * world pixels, so angle does not enter any test. getScreenPosition() is the one place where
 * scroll and scroll factor are applied to the object, and the screen-space tests build on it.
 * Camera arguments may be null and then mean the main camera.
 */
#include "platform/flixel/FlxObject.h"

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/group/FlxGroupBase.h"

namespace flixel {

// Each property receives the owner because its setter is a virtual method of that owner; the
// setters store with raw() so that they do not call themselves.
FlxObject::FlxObject(double nx, double ny, double w, double h) : x(this, nx), y(this, ny), width(this, w), height(this, h) {}

void FlxObject::update(double elapsed) {
    if (moves) updateMotion(elapsed);
}

// Velocity is advanced first and the position uses the new velocity. From rest with acceleration
// 100 and elapsed 0.1, velocity becomes 10 and the object moves 1 pixel in that same step. The
// zero tests skip the property assignment, and with it the virtual setter, for objects at rest.
void FlxObject::updateMotion(double elapsed) {
    angularVelocity += angularAcceleration * elapsed;
    if (angularVelocity != 0) angle += angularVelocity * elapsed;
    velocity->x += acceleration->x * elapsed;
    velocity->y += acceleration->y * elapsed;
    if (velocity->x != 0) x += velocity->x * elapsed;
    if (velocity->y != 0) y += velocity->y * elapsed;
}

void FlxObject::destroy() {
    FlxBasic::destroy();
}

// Assigned one after the other through the setters, so an override of set_y already sees the new
// x.
void FlxObject::setPosition(double nx, double ny) {
    x = nx;
    y = ny;
}

void FlxObject::setSize(double w, double h) {
    width = w;
    height = h;
}

// For example, x 500 with scroll 200 and scroll factor 0.5 gives 400. Without any camera the
// scroll counts as 0 and the world position comes back. Camera zoom is not applied here;
// isOnScreen() accounts for it on the view's side.
FlxPointRef FlxObject::getScreenPosition(const FlxCameraRef& camera) const {
    FlxCameraRef cam = camera ? camera : FlxG::camera();
    double sx = cam ? cam->scroll->x : 0;
    double sy = cam ? cam->scroll->y : 0;
    return FlxPoint::get(x - sx * scrollFactor->x, y - sy * scrollFactor->y);
}

FlxPointRef FlxObject::getMidpoint() const { return FlxPoint::get(x + width * 0.5, y + height * 0.5); }

// An object 200 wide on a 1280 surface gets x = 540. This is a world position: with a scrolled
// camera the object appears centred only if its scroll factor is 0. Returns the object for
// chaining.
FlxObject& FlxObject::screenCenter(FlxAxes axes) {
    if (hasX(axes)) x = (FlxG::width - width) / 2;
    if (hasY(axes)) y = (FlxG::height - height) / 2;
    return *this;
}

// Groups are searched recursively, nested ones included, stopping at the first hit; null members
// and those with exists off are skipped. An object does not overlap itself, so testing it against
// a group that contains it reports only the others. Basics that are neither group nor object give
// false.
bool FlxObject::overlaps(const FlxBasicRef& other) const {
    if (!other) return false;
    if (auto group = std::dynamic_pointer_cast<FlxGroupBase>(other)) {
        for (const auto& m : group->basicMembers())
            if (m && m->exists && overlaps(m)) return true;
        return false;
    }
    auto obj = std::dynamic_pointer_cast<FlxObject>(other);
    if (!obj || obj.get() == this) return false;
    return hitbox().overlaps(obj->hitbox());
}

// The point always comes in as world pixels. In screen space it moves by the full scroll and the
// box by its scroll factor: with scroll 200 and factor 0, point 300 becomes 100 and hits a box at
// 90 of width 20, which the world test would miss.
bool FlxObject::overlapsPoint(const FlxPoint& point, bool inScreenSpace, const FlxCameraRef& camera) const {
    double px = point.x, py = point.y, left = x, top = y;
    if (inScreenSpace) {
        FlxCameraRef cam = camera ? camera : FlxG::camera();
        auto screen = getScreenPosition(cam);
        if (cam) {
            px -= cam->scroll->x;
            py -= cam->scroll->y;
        }
        left = screen->x;
        top = screen->y;
    }
    // With the far edges excluded, two boxes side by side do not both claim a point on their
    // shared edge, and an empty box contains no point.
    return px >= left && px < left + width && py >= top && py < top + height;
}

// Zoom works about the camera's centre, so the view is a centred part of its area: width 1280 at
// zoom 2 shows 640 pixels, from 320 to 960. Without any camera the answer is false.
bool FlxObject::isOnScreen(const FlxCameraRef& camera) const {
    FlxCameraRef cam = camera ? camera : FlxG::camera();
    if (!cam) return false;
    auto p = getScreenPosition(cam);
    double vw = cam->width / cam->zoom, vh = cam->height / cam->zoom;
    double vx = (cam->width - vw) / 2, vy = (cam->height - vh) / 2;
    return FlxRect(p->x, p->y, width, height).overlaps(FlxRect(vx, vy, vw, vh));
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// The point-valued properties have a getter and no setter. The leading value that
// getScreenPosition and getMidpoint take from scripts is accepted and ignored.
void FlxObject::reflect(rt::ClassBuilder<FlxObject>& c) {
    c.base<FlxBasic>()
        .constructor<double, double, double, double>({"x", "y", "width", "height"}, rt::defaults(0, 0, 0, 0))
        .property(RT_FLX_PROPERTY(FlxObject, x))
        .property(RT_FLX_PROPERTY(FlxObject, y))
        .property(RT_FLX_PROPERTY(FlxObject, width))
        .property(RT_FLX_PROPERTY(FlxObject, height))
        .property(RT_FLX_PROPERTY(FlxObject, angle))
        .property(RT_FLX_PROPERTY(FlxObject, moves))
        .property(RT_FLX_PROPERTY(FlxObject, immovable))
        .property("velocity", [](FlxObject& o) { return o.velocity.ref(); })
        .property("acceleration", [](FlxObject& o) { return o.acceleration.ref(); })
        .field("angularVelocity", &FlxObject::angularVelocity)
        .field("angularAcceleration", &FlxObject::angularAcceleration)
        .property("scrollFactor", [](FlxObject& o) { return o.scrollFactor.ref(); })
        .method("setPosition", &FlxObject::setPosition, rt::defaults(0, 0))
        .method("setSize", &FlxObject::setSize)
        .method("getScreenPosition", [](FlxObject& s, const rt::Value&, const FlxCameraRef& cam) { return s.getScreenPosition(cam); },
                rt::defaults(rt::Value(), rt::Value()))
        .method("getMidpoint", [](FlxObject& s, const rt::Value&) { return s.getMidpoint(); }, rt::defaults(rt::Value()))
        .method("screenCenter", [](FlxObject& s, FlxAxes axes) { s.screenCenter(axes); }, rt::defaults(rt::toValue(FlxAxes::XY)))
        .method("overlaps", [](FlxObject& s, const FlxBasicRef& o) { return s.overlaps(o); })
        .method("overlapsPoint",
                [](FlxObject& s, const FlxPointRef& p, bool inScreenSpace, const FlxCameraRef& camera) {
                    // A null point from a script gives false instead of being dereferenced.
                    return p && s.overlapsPoint(*p, inScreenSpace, camera);
                },
                rt::defaults(false, rt::Value()))
        .method("isOnScreen", [](FlxObject& s, const FlxCameraRef& cam) { return s.isOnScreen(cam); }, rt::defaults(rt::Value()));
}

}  // namespace flixel
