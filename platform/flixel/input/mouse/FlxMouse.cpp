/*
 * Collects pointer, button and wheel events between frames and turns them into per-frame values in
 * update(). Moves overwrite screenX/screenY at once, while wheel steps gather in wheelPending_
 * until the frame takes them. Screen positions undo the camera's offset and zoom, world positions
 * add its scroll, and both overlap tests build on these two conversions. x and y are refreshed
 * only in update(), so they can trail screenX/screenY and a camera that has moved since.
 */
#include "platform/flixel/input/mouse/FlxMouse.h"

#include <cmath>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxObject.h"
#include "platform/flixel/group/FlxGroupBase.h"

namespace flixel {

FlxPointRef FlxMouse::getScreenPosition(const std::shared_ptr<FlxCamera>& camera) const {
    auto cam = camera ? camera : FlxG::camera();
    if (!cam) return FlxPoint::get(screenX, screenY);
    // Zoom is undone about the view's centre. With a camera at x 0, width 1280 and zoom 2, screenX
    // 960 gives (960 - 640) / 2 + 640 = 800, and the centre 640 stays 640.
    double cx = cam->width * 0.5, cy = cam->height * 0.5;
    return FlxPoint::get((screenX - cam->x - cx) / cam->zoom + cx, (screenY - cam->y - cy) / cam->zoom + cy);
}

FlxPointRef FlxMouse::getWorldPosition(const std::shared_ptr<FlxCamera>& camera) const {
    // Resolved here so that the conversion and the scroll use the same camera; with none at all,
    // the plain surface position is returned.
    auto cam = camera ? camera : FlxG::camera();
    auto p = getScreenPosition(cam);
    if (cam) p->add(cam->scroll->x, cam->scroll->y);
    return p;
}

bool FlxMouse::overlaps(const std::shared_ptr<FlxBasic>& object, const std::shared_ptr<FlxCamera>& camera) const {
    if (!object) return false;
    if (auto group = std::dynamic_pointer_cast<FlxGroupBase>(object)) {
        // Null and non-existing members are skipped, and nested groups recurse. The exists test
        // applies to members only, not to the object passed in.
        for (const auto& m : group->basicMembers())
            if (m && m->exists && overlaps(m, camera)) return true;
        return false;
    }
    auto obj = std::dynamic_pointer_cast<FlxObject>(object);
    return obj && obj->hitbox().containsPoint(*getWorldPosition(camera));
}

bool FlxMouse::overlapsOnScreen(const FlxObject& object) const {
    for (const auto& cam : object.getCameras()) {
        if (!cam) continue;
        auto m = getScreenPosition(cam);
        auto s = object.getScreenPosition(cam);
        // The left and top edges count, the right and bottom ones do not: a box at x 50 of width
        // 10 covers 50 up to but not including 60, and a box of zero width is never hit.
        if (m->x >= s->x && m->x < s->x + object.width && m->y >= s->y && m->y < s->y + object.height) return true;
    }
    return false;
}

void FlxMouse::onMove(double sx, double sy) {
    screenX = sx;
    screenY = sy;
}

void FlxMouse::onButton(int button, bool down) {
    // 2 is the right button and 1 the middle; every other number is taken as the left.
    FlxInput& b = button == 2 ? right_ : button == 1 ? middle_ : left_;
    if (down) b.press();
    else b.release();
}

// Events before the next update() add up, each truncated toward zero first: steps of 1, 1 and -3
// leave -1.
void FlxMouse::onWheel(double steps) { wheelPending_ += static_cast<int>(steps); }

void FlxMouse::update() {
    left_.update();
    middle_.update();
    right_.update();
    wheel = wheelPending_;
    wheelPending_ = 0;
    // Compares positions at frame ends, so a pointer that leaves and returns between two updates
    // counts as not moved.
    justMoved = screenX != lastScreenX_ || screenY != lastScreenY_;
    lastScreenX_ = screenX;
    lastScreenY_ = screenY;
    auto p = getWorldPosition();
    // Floor, not a bare cast, keeps pixels even across zero: -0.5 becomes -1, where a cast would
    // give 0.
    x = static_cast<int>(std::floor(p->x));
    y = static_cast<int>(std::floor(p->y));
}

void FlxMouse::reset() {
    left_.reset();
    middle_.reset();
    right_.reset();
    wheel = wheelPending_ = 0;
    // The pointer position and the last compared one are kept, so a move not yet seen by update()
    // is still reported by the next one.
    justMoved = false;
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxMouse::reflect(rt::ClassBuilder<FlxMouse>& c) {
    c.base<rt::Object>()
        .field("enabled", &FlxMouse::enabled)
        .field("visible", &FlxMouse::visible)
        .field("useSystemCursor", &FlxMouse::useSystemCursor)
        .field("x", &FlxMouse::x)
        .field("y", &FlxMouse::y)
        .field("screenX", &FlxMouse::screenX)
        .field("screenY", &FlxMouse::screenY)
        .field("wheel", &FlxMouse::wheel)
        .field("justMoved", &FlxMouse::justMoved)
        .property("pressed", &FlxMouse::pressed)
        .property("justPressed", &FlxMouse::justPressed)
        .property("justReleased", &FlxMouse::justReleased)
        .property("pressedRight", &FlxMouse::pressedRight)
        .property("justPressedRight", &FlxMouse::justPressedRight)
        .property("justReleasedRight", &FlxMouse::justReleasedRight)
        .property("pressedMiddle", &FlxMouse::pressedMiddle)
        .property("justPressedMiddle", &FlxMouse::justPressedMiddle)
        .property("justReleasedMiddle", &FlxMouse::justReleasedMiddle)
        .method("getScreenPosition", [](FlxMouse& m, const std::shared_ptr<FlxCamera>& cam, const rt::Value&) {
            // The second script argument is accepted but ignored.
            return m.getScreenPosition(cam);
        }, rt::defaults(rt::Value(), rt::Value()))
        .method("getWorldPosition", [](FlxMouse& m, const std::shared_ptr<FlxCamera>& cam, const rt::Value&) {
            return m.getWorldPosition(cam);
        }, rt::defaults(rt::Value(), rt::Value()))
        .method("overlaps", [](FlxMouse& m, const std::shared_ptr<FlxBasic>& o, const std::shared_ptr<FlxCamera>& cam) {
            return m.overlaps(o, cam);
        }, rt::defaults(rt::Value()));
}

}  // namespace flixel
