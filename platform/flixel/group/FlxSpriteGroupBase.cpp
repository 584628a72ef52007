#include "platform/flixel/group/FlxSpriteGroupBase.h"

#include <algorithm>
#include <limits>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"

namespace flixel {

FlxSpriteGroupBase::FlxSpriteGroupBase(double nx, double ny) : FlxSprite(nx, ny) {
    // A change of the group's scroll factor (through set()) passes on to the members. The point
    // is shared (a script may keep it or hand it to another object after the group is gone), so
    // the callback reaches the group only while the group's token lives.
    std::weak_ptr<const char> alive = alive_;
    scrollFactor.standalone();
    scrollFactor->onChange = [this, alive](FlxPoint& p) {
        if (alive.expired()) return;
        eachSprite([&](FlxSprite& s) { s.scrollFactor->set(p.x, p.y); });
    };
}

void FlxSpriteGroupBase::set_x(double v) {
    double dx = v - x;
    if (dx != 0) eachSprite([dx](FlxSprite& s) { s.x += dx; });
    x.raw(v);
}

void FlxSpriteGroupBase::set_y(double v) {
    double dy = v - y;
    if (dy != 0) eachSprite([dy](FlxSprite& s) { s.y += dy; });
    y.raw(v);
}

void FlxSpriteGroupBase::set_angle(double v) {
    double da = v - angle;
    if (da != 0) eachSprite([da](FlxSprite& s) { s.angle += da; });
    angle.raw(v);
}

void FlxSpriteGroupBase::set_alpha(double v) {
    double old = alpha;
    FlxSprite::set_alpha(v);
    double now = alpha;
    if (now == old) return;
    // Members keep their alpha relative to the group's; from a group alpha of 0 they take the new one.
    if (old > 0) eachSprite([k = now / old](FlxSprite& s) { s.alpha = s.alpha * k; });
    else eachSprite([now](FlxSprite& s) { s.alpha = now; });
}

void FlxSpriteGroupBase::set_color(std::int32_t v) {
    FlxSprite::set_color(v);
    eachSprite([v](FlxSprite& s) { s.color = v; });
}

void FlxSpriteGroupBase::set_flipX(bool v) {
    flipX.raw(v);
    eachSprite([v](FlxSprite& s) { s.flipX = v; });
}

void FlxSpriteGroupBase::set_flipY(bool v) {
    flipY.raw(v);
    eachSprite([v](FlxSprite& s) { s.flipY = v; });
}

void FlxSpriteGroupBase::set_antialiasing(bool v) {
    antialiasing.raw(v);
    eachSprite([v](FlxSprite& s) { s.antialiasing = v; });
}

void FlxSpriteGroupBase::set_visible(bool v) {
    visible.raw(v);
    eachSprite([v](FlxSprite& s) { s.visible = v; });
}

void FlxSpriteGroupBase::set_active(bool v) {
    active.raw(v);
    eachSprite([v](FlxSprite& s) { s.active = v; });
}

void FlxSpriteGroupBase::set_alive(bool v) {
    alive.raw(v);
    eachSprite([v](FlxSprite& s) { s.alive = v; });
}

void FlxSpriteGroupBase::set_exists(bool v) {
    exists.raw(v);
    eachSprite([v](FlxSprite& s) { s.exists = v; });
}

void FlxSpriteGroupBase::set_moves(bool v) {
    moves.raw(v);
    eachSprite([v](FlxSprite& s) { s.moves = v; });
}

void FlxSpriteGroupBase::set_immovable(bool v) {
    immovable.raw(v);
    eachSprite([v](FlxSprite& s) { s.immovable = v; });
}

void FlxSpriteGroupBase::setCameras(std::vector<FlxCameraRef> cams) {
    FlxSprite::setCameras(cams);
    eachSprite([&](FlxSprite& s) { s.setCameras(cams); });
}

double FlxSpriteGroupBase::findMinX() const {
    double v = std::numeric_limits<double>::infinity();
    eachSprite([&](FlxSprite& s) { v = std::min(v, s.x.get()); });
    return length() && v != std::numeric_limits<double>::infinity() ? v : x.get();
}

double FlxSpriteGroupBase::findMaxX() const {
    double v = -std::numeric_limits<double>::infinity();
    eachSprite([&](FlxSprite& s) { v = std::max(v, s.x + s.width); });
    return v == -std::numeric_limits<double>::infinity() ? x.get() : v;
}

double FlxSpriteGroupBase::findMinY() const {
    double v = std::numeric_limits<double>::infinity();
    eachSprite([&](FlxSprite& s) { v = std::min(v, s.y.get()); });
    return v == std::numeric_limits<double>::infinity() ? y.get() : v;
}

double FlxSpriteGroupBase::findMaxY() const {
    double v = -std::numeric_limits<double>::infinity();
    eachSprite([&](FlxSprite& s) { v = std::max(v, s.y + s.height); });
    return v == -std::numeric_limits<double>::infinity() ? y.get() : v;
}

void FlxSpriteGroupBase::updateSize() {
    width.raw(findMaxX() - findMinX());
    height.raw(findMaxY() - findMinY());
}

void FlxSpriteGroupBase::preAdd(FlxSprite& s) const {
    s.x += x;
    s.y += y;
    s.alpha = s.alpha * alpha;
    // A member that scrolls at its own rate (a background character at 0.95) keeps it; one at
    // the default rate takes the group's, so letters added to a fixed text stay fixed. A later
    // change of the group's scroll factor still passes on to every member.
    if (s.scrollFactor->x == 1 && s.scrollFactor->y == 1) s.scrollFactor->set(scrollFactor->x, scrollFactor->y);
    if (hasOwnCameras_) s.setCameras(cameras_);
}

void FlxSpriteGroupBase::postRemove(FlxSprite& s) const {
    s.x -= x;
    s.y -= y;
}

void FlxSpriteGroupBase::update(double elapsed) {
    groupBase().update(elapsed);
    // The group's own motion moves it (and so its members) like any object.
    if (moves) FlxObject::updateMotion(elapsed);
    updateSize();
}

void FlxSpriteGroupBase::draw() { groupBase().draw(); }

void FlxSpriteGroupBase::kill() {
    FlxBasic::kill();
    groupBase().kill();
}

void FlxSpriteGroupBase::revive() {
    FlxBasic::revive();
    groupBase().revive();
}

void FlxSpriteGroupBase::destroy() {
    groupBase().destroy();
    FlxSprite::destroy();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxSpriteGroupBase::reflect(rt::ClassBuilder<FlxSpriteGroupBase>& c) {
    c.base<FlxSprite>()
        .factory({"x", "y", "maxSize"}, [](double x, double y, int maxSize) {
            return std::static_pointer_cast<FlxSpriteGroupBase>(std::make_shared<FlxSpriteGroup>(x, y, maxSize));
        }, rt::defaults(0, 0, 0))
        .property("length", &FlxSpriteGroupBase::length)
        .property("members", [](FlxSpriteGroupBase& g) { return g.groupBase().membersValue(); })
        .property("group", [](FlxSpriteGroupBase& g) -> FlxGroupBase& { return g.groupBase(); })
        .property("width", [](FlxSpriteGroupBase& g) {
            g.updateSize();
            return g.width.get();
        })
        .property("height", [](FlxSpriteGroupBase& g) {
            g.updateSize();
            return g.height.get();
        })
        .method("add", [](FlxSpriteGroupBase& g, const std::shared_ptr<FlxSprite>& s) -> std::shared_ptr<FlxSprite> {
            if (auto* typed = dynamic_cast<FlxSpriteGroup*>(&g)) return typed->add(s);
            return g.groupBase().addBasic(s) ? s : nullptr;
        })
        .method("remove", [](FlxSpriteGroupBase& g, const std::shared_ptr<FlxSprite>& s, bool splice) -> std::shared_ptr<FlxSprite> {
            if (auto* typed = dynamic_cast<FlxSpriteGroup*>(&g)) return typed->remove(s, splice);
            return g.groupBase().removeBasic(s, splice) ? s : nullptr;
        }, rt::defaults(false));
}

}  // namespace flixel
