// FlxSubState: an overlay opened over a state (or over another overlay) with
// FlxState::openSubState. It fills its cameras with bgColor under its members, runs openCallback
// when it opens and closeCallback when it closes; close() asks its parent to close it.
#pragma once

#include <functional>
#include <memory>

#include "platform/flixel/FlxState.h"

namespace flixel {

class FlxSubState : public FlxState {
    RT_CLASS(FlxSubState, "flixel.FlxSubState")
    // [bgColor] ARGB; transparent by default.
    explicit FlxSubState(std::int32_t bgColor = 0) : bgColor(bgColor) {}

    std::int32_t bgColor;
    std::function<void()> openCallback;
    std::function<void()> closeCallback;

    // Asks the parent state to close this overlay.
    virtual void close();
    void draw() override;
    void destroy() override;

    std::shared_ptr<FlxState> parentState() const { return parent_.lock(); }
    void setParentState(const std::shared_ptr<FlxState>& parent) { parent_ = parent; }

private:
    std::weak_ptr<FlxState> parent_;
};

}  // namespace flixel
