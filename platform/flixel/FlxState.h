// FlxState: a screen, a group that the game updates and draws while it is current, with at most
// one open sub-state (overlay) above it.
//
// Overlay rules, each frame: the state updates itself when persistentUpdate is on or no overlay
// is open; then a pending openSubState/closeSubState applies (the old overlay's closeCallback
// runs and it is destroyed when destroySubStates; the new one is created once and its
// openCallback runs); then the overlay updates by the same rules (overlays nest), unless the
// request came from this frame's update: such an overlay first updates in the next frame, so
// the key that opened it is not read again inside it. Drawing: the
// state draws itself when persistentDraw is on or no overlay is open, then the overlay draws.
#pragma once

#include <functional>
#include <memory>

#include "platform/flixel/group/FlxTypedGroup.h"

namespace flixel {

class FlxSubState;
class FlxState;
using FlxStateRef = std::shared_ptr<FlxState>;
using FlxSubStateRef = std::shared_ptr<FlxSubState>;

class FlxState : public FlxTypedGroup<FlxBasic> {
    RT_CLASS(FlxState, "flixel.FlxState")
    explicit FlxState(int maxSize = 0) : FlxTypedGroup<FlxBasic>(maxSize) {}

    // Keep updating / drawing under an open overlay.
    bool persistentUpdate = false;
    bool persistentDraw = true;
    // Destroy an overlay when it closes.
    bool destroySubStates = true;
    // The open overlay, or null.
    FlxSubStateRef subState;
    // How resetState() makes a fresh instance when the class registry cannot (no registered
    // constructor); null by default.
    std::function<FlxStateRef()> resetFactory;

    // Builds the screen; called once, when it becomes current (or an overlay opens).
    virtual void create() {}
    // Asks to open [sub] over this state (applied before the overlay's next update).
    virtual void openSubState(const FlxSubStateRef& sub);
    // Asks to close the open overlay.
    virtual void closeSubState();
    // Applies a pending open/close now.
    void resetSubState();
    // One frame of the overlay rules above.
    virtual void tryUpdate(double elapsed);
    // Draws by the overlay rules (the group's draw() is the state's own drawing).
    void drawWithSubState();
    // Called by the game before switching to [next]; false postpones the switch (the next
    // frame asks again).
    virtual bool switchTo(const FlxStateRef& next);
    // Window focus and size changes, forwarded by the game.
    virtual void onFocus() {}
    virtual void onFocusLost() {}
    virtual void onResize(int width, int height);
    // Background colour of the cameras (FlxG.cameras.bgColor).
    std::int32_t getBgColor() const;
    void setBgColor(std::int32_t color);
    // True once create() ran.
    bool isCreated() const { return created_; }
    void markCreated() { created_ = true; }

    void destroy() override;

protected:
    FlxSubStateRef requestedSubState_;
    bool requestSubStateReset_ = false;
    // Counts open/close requests, to tell the ones made during this frame's update.
    unsigned subStateRequests_ = 0;
    bool created_ = false;
};

}  // namespace flixel
