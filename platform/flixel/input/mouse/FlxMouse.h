// FlxMouse (FlxG.mouse): pointer position and buttons. screenX/screenY are game-surface pixels
// (the window position undone by the surface's fit into the window); x/y are world pixels on
// FlxG.camera, floored to whole pixels. Buttons follow the FlxInput frame rules; wheel is the
// steps of this frame; justMoved is true in a frame whose pointer position differs from the last.
#pragma once

#include <memory>

#include "platform/flixel/input/FlxInput.h"
#include "platform/flixel/math/FlxPoint.h"

namespace flixel {

class FlxBasic;
class FlxCamera;
class FlxObject;

class FlxMouse : public rt::Object {
    RT_CLASS(FlxMouse, "flixel.input.mouse.FlxMouse")

    bool enabled = true;
    // Whether the cursor shows (the window layer draws or hides it).
    bool visible = true;
    bool useSystemCursor = false;
    // World position on FlxG.camera (whole pixels), and game-surface position.
    int x = 0, y = 0;
    double screenX = 0, screenY = 0;
    // Wheel steps this frame, positive away from the user.
    int wheel = 0;
    // The pointer moved since the last frame.
    bool justMoved = false;

    bool pressed() const { return enabled && left_.isPressed(); }
    bool justPressed() const { return enabled && left_.isJustPressed(); }
    bool justReleased() const { return enabled && left_.isJustReleased(); }
    bool pressedRight() const { return enabled && right_.isPressed(); }
    bool justPressedRight() const { return enabled && right_.isJustPressed(); }
    bool justReleasedRight() const { return enabled && right_.isJustReleased(); }
    bool pressedMiddle() const { return enabled && middle_.isPressed(); }
    bool justPressedMiddle() const { return enabled && middle_.isJustPressed(); }
    bool justReleasedMiddle() const { return enabled && middle_.isJustReleased(); }

    // Position in [camera]'s pixels (default FlxG.camera): zoom about its centre undone.
    FlxPointRef getScreenPosition(const std::shared_ptr<FlxCamera>& camera = nullptr) const;
    // Position in world pixels seen through [camera]: screen position + scroll.
    FlxPointRef getWorldPosition(const std::shared_ptr<FlxCamera>& camera = nullptr) const;
    // True when the world position on [camera] lies inside [object]'s hit box; for a group,
    // inside the hit box of one of its existing members (nested groups too).
    bool overlaps(const std::shared_ptr<FlxBasic>& object, const std::shared_ptr<FlxCamera>& camera = nullptr) const;
    // True when, on one of [object]'s cameras, the screen position lies inside the box that
    // [object] is drawn in there (its screen position on that camera, width × height).
    bool overlapsOnScreen(const FlxObject& object) const;

    // Events and the frame step (the engine's loop calls these).
    void onMove(double surfaceX, double surfaceY);
    void onButton(int button, bool down);
    void onWheel(double steps);
    void update();
    void reset();

private:
    FlxInput left_, middle_, right_;
    int wheelPending_ = 0;
    double lastScreenX_ = 0, lastScreenY_ = 0;
};

}  // namespace flixel
