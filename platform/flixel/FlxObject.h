// FlxObject: a FlxBasic with a position and size in world pixels, simple motion (velocity and
// acceleration in pixels per second, angular velocity in degrees per second), a scroll factor
// (how much camera scroll moves it on screen: 0 = fixed to the screen, 1 = in the world) and
// overlap tests.
#pragma once

#include "platform/flixel/FlxBasic.h"
#include "platform/flixel/math/FlxPoint.h"
#include "platform/flixel/math/FlxRect.h"
#include "platform/flixel/util/FlxAxes.h"

namespace flixel {

class FlxObject : public FlxBasic {
    RT_CLASS(FlxObject, "flixel.FlxObject")
    FlxObject(double x = 0, double y = 0, double width = 0, double height = 0);

    virtual void set_x(double v) { x.raw(v); }
    virtual void set_y(double v) { y.raw(v); }
    virtual void set_width(double v) { width.raw(v); }
    virtual void set_height(double v) { height.raw(v); }
    virtual void set_angle(double v) { angle.raw(v); }
    virtual void set_moves(bool v) { moves.raw(v); }
    virtual void set_immovable(bool v) { immovable.raw(v); }

    // Top-left corner in world pixels.
    Property<FlxObject, double, &FlxObject::set_x> x;
    Property<FlxObject, double, &FlxObject::set_y> y;
    // Hit box size in world pixels.
    Property<FlxObject, double, &FlxObject::set_width> width;
    Property<FlxObject, double, &FlxObject::set_height> height;
    // Rotation in degrees, clockwise.
    Property<FlxObject, double, &FlxObject::set_angle> angle{this, 0.0};
    // When false, update() does not apply velocity and acceleration.
    Property<FlxObject, bool, &FlxObject::set_moves> moves{this, true};
    Property<FlxObject, bool, &FlxObject::set_immovable> immovable{this, false};
    // Pixels per second, and per second squared.
    FlxPointSlot velocity{this};
    FlxPointSlot acceleration{this};
    // Degrees per second, and per second squared.
    double angularVelocity = 0;
    double angularAcceleration = 0;
    // 1, 1: moves with the camera's scroll; 0, 0: fixed on screen.
    FlxPointSlot scrollFactor{this, 1, 1};

    // Applies motion when moves is on.
    void update(double elapsed) override;
    // velocity += acceleration · elapsed, then position += velocity · elapsed (same for angle).
    void updateMotion(double elapsed);
    void destroy() override;

    void setPosition(double nx = 0, double ny = 0);
    void setSize(double w, double h);
    // Position on [camera] (default FlxG.camera): world position minus scroll × scrollFactor.
    virtual FlxPointRef getScreenPosition(const FlxCameraRef& camera = nullptr) const;
    // Centre of the hit box in world pixels.
    FlxPointRef getMidpoint() const;
    // Centres the object on the game surface along [axes] (uses width and height).
    FlxObject& screenCenter(FlxAxes axes = FlxAxes::XY);
    // Hit box in world pixels.
    FlxRect hitbox() const { return FlxRect(x, y, width, height); }
    // True when this hit box overlaps [other]'s (for a group: any member's).
    virtual bool overlaps(const FlxBasicRef& other) const;
    // True when world point [point] lies in the hit box (left and top edges in, right and bottom
    // out). With [inScreenSpace] the scroll factor counts: the point as seen on [camera] (default
    // FlxG.camera) is compared with the hit box's screen position there.
    bool overlapsPoint(const FlxPoint& point, bool inScreenSpace = false, const FlxCameraRef& camera = nullptr) const;
    // True when the hit box, seen through [camera], overlaps the camera's view.
    bool isOnScreen(const FlxCameraRef& camera = nullptr) const;
};

using FlxObjectRef = std::shared_ptr<FlxObject>;

}  // namespace flixel
