/*
 * Runs a state's frame with at most one overlay above it. Open and close calls only record a
 * request. tryUpdate applies it between the state's own update and the overlay's, so the overlay
 * is not swapped while the state's update runs. Overlays are states too, so updating and drawing
 * recurse down the chain, and each overlay holds a weak link back to its parent.
 */
#include "platform/flixel/FlxState.h"

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSubState.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Registry.h"

namespace flixel {

// A second request before the first is applied replaces it, so only the last overlay opens; null
// just closes the current one.
void FlxState::openSubState(const FlxSubStateRef& sub) {
    requestSubStateReset_ = true;
    requestedSubState_ = sub;
    ++subStateRequests_;
}

void FlxState::closeSubState() {
    requestSubStateReset_ = true;
    ++subStateRequests_;
}

void FlxState::resetSubState() {
    requestSubStateReset_ = false;
    if (subState) {
        // The local reference keeps the overlay alive through its callback and destroy() once
        // subState is cleared. The callback must come first, since destroy() empties it.
        auto closing = subState;
        subState = nullptr;
        if (closing->closeCallback) closing->closeCallback();
        if (FlxG::logScreens) RT_LOG("overlay close: {}", FlxG::classNameOf(*closing));
        if (destroySubStates) closing->destroy();
    }
    subState = std::move(requestedSubState_);
    requestedSubState_ = nullptr;
    if (subState) {
        // The parent is set before create(), so create() can already use parentState().
        subState->setParentState(std::static_pointer_cast<FlxState>(shared_from_this()));
        if (FlxG::logScreens) RT_LOG("overlay open: {}", FlxG::classNameOf(*subState));
        // An overlay that was kept (destroySubStates off) and is opened again is not built twice.
        if (!subState->isCreated()) {
            subState->markCreated();
            subState->create();
        }
        if (subState->openCallback) subState->openCallback();
    }
}

void FlxState::tryUpdate(double elapsed) {
    // An overlay asked for by this frame's own update is opened (and so drawn) now, but first
    // updates in the next frame: the input that opened it (ENTER for the pause overlay) must
    // not reach it as a fresh press in the same frame.
    const unsigned requestsBefore = subStateRequests_;
    if (persistentUpdate || !subState) update(elapsed);
    // If the count goes from 4 to 5 during update(), the new overlay waits a frame. A request made
    // earlier leaves the count equal on both sides, so its overlay updates at once.
    const bool openedByThisUpdate = requestSubStateReset_ && subStateRequests_ != requestsBefore;
    if (requestSubStateReset_) resetSubState();
    if (openedByThisUpdate) return;
    if (auto sub = subState) sub->tryUpdate(elapsed);
}

void FlxState::drawWithSubState() {
    if (persistentDraw || !subState) draw();
    if (auto sub = subState) sub->drawWithSubState();
}

bool FlxState::switchTo(const FlxStateRef&) { return true; }

void FlxState::onResize(int, int) {}

std::int32_t FlxState::getBgColor() const { return FlxG::cameras->getBgColor(); }
void FlxState::setBgColor(std::int32_t color) { FlxG::cameras->setBgColor(color); }

// An overlay still open is destroyed whatever destroySubStates says, and its closeCallback does
// not run.
void FlxState::destroy() {
    if (subState) {
        auto sub = subState;
        subState = nullptr;
        sub->destroy();
    }
    requestedSubState_ = nullptr;
    resetFactory = nullptr;
    FlxTypedGroup<FlxBasic>::destroy();
}

void FlxSubState::close() {
    // Does nothing when the parent is gone or already shows another overlay, so a late call cannot
    // close a successor.
    if (auto parent = parent_.lock(); parent && parent->subState.get() == this) parent->closeSubState();
}

void FlxSubState::draw() {
    auto fillColor = static_cast<std::uint32_t>(bgColor);
    // The top byte is alpha: 0x80000000 gives 0x80 and fills, 0x00FFFFFF gives 0 and skips the
    // fill.
    if ((fillColor >> 24) != 0)
        for (const auto& cam : getCameras())
            if (cam) cam->fill(fillColor);
    FlxState::draw();
}

void FlxSubState::destroy() {
    openCallback = nullptr;
    closeCallback = nullptr;
    FlxState::destroy();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxState::reflect(rt::ClassBuilder<FlxState>& c) {
    c.base<FlxGroupBase>()
        .constructor<int>({"maxSize"}, rt::defaults(0))
        .field("persistentUpdate", &FlxState::persistentUpdate)
        .field("persistentDraw", &FlxState::persistentDraw)
        .field("destroySubStates", &FlxState::destroySubStates)
        .field("subState", &FlxState::subState)
        .property("bgColor", &FlxState::getBgColor, &FlxState::setBgColor)
        .method("create", &FlxState::create)
        .method("openSubState", &FlxState::openSubState)
        .method("closeSubState", &FlxState::closeSubState)
        .method("resetSubState", &FlxState::resetSubState);
}

void FlxSubState::reflect(rt::ClassBuilder<FlxSubState>& c) {
    c.base<FlxState>()
        .constructor<std::int32_t>({"bgColor"}, rt::defaults(0))
        .field("bgColor", &FlxSubState::bgColor)
        .field("openCallback", &FlxSubState::openCallback)
        .field("closeCallback", &FlxSubState::closeCallback)
        .property("_parentState", &FlxSubState::parentState)
        .method("close", &FlxSubState::close);
}

}  // namespace flixel
