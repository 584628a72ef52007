// FlxInput: the state of one key or button across frames, and FlxInputState, its values.
// press()/release() come from events between frames; update() runs once per frame before the
// state update: a JUST_PRESSED input becomes PRESSED one frame later, JUST_RELEASED becomes
// RELEASED. A press and a release inside one frame show as just pressed in that frame and just
// released in the next (the release waits), so no press is lost.
#pragma once

namespace flixel {

struct FlxInputState {
    static constexpr int JUST_RELEASED = -1;
    static constexpr int RELEASED = 0;
    static constexpr int PRESSED = 1;
    static constexpr int JUST_PRESSED = 2;
};

class FlxInput {
public:
    int current = FlxInputState::RELEASED;
    int last = FlxInputState::RELEASED;

    void press() {
        if (releasePending_) releasePending_ = false;
        if (!isPressed()) {
            current = FlxInputState::JUST_PRESSED;
            pressedThisFrame_ = true;
        }
    }
    void release() {
        if (!isPressed()) return;
        // A key that went down in this very frame keeps its press for this frame.
        if (pressedThisFrame_) releasePending_ = true;
        else current = FlxInputState::JUST_RELEASED;
    }
    // Advances one frame (call once per frame, before the state reads).
    void update() {
        if (last == FlxInputState::JUST_RELEASED && current == FlxInputState::JUST_RELEASED)
            current = FlxInputState::RELEASED;
        else if (last == FlxInputState::JUST_PRESSED && current == FlxInputState::JUST_PRESSED)
            current = FlxInputState::PRESSED;
        if (releasePending_ && !pressedThisFrame_) {
            releasePending_ = false;
            current = FlxInputState::JUST_RELEASED;
        }
        pressedThisFrame_ = false;
        last = current;
    }
    // Back to released, forgetting a held input and the last frame's just-states (state
    // switches). A press that arrived after the last update() is kept for the coming frame, so
    // no event is lost to a switch.
    void reset() {
        bool arrived = pressedThisFrame_;
        current = last = FlxInputState::RELEASED;
        if (arrived) current = FlxInputState::JUST_PRESSED;
        else releasePending_ = false;
    }
    // True when update() would change nothing: the input is steady (held or released since the
    // last frame) with no press or release waiting.
    bool isSteady() const {
        return current == last && (current == FlxInputState::PRESSED || current == FlxInputState::RELEASED) &&
               !pressedThisFrame_ && !releasePending_;
    }
    bool isPressed() const { return current == FlxInputState::PRESSED || current == FlxInputState::JUST_PRESSED; }
    bool isJustPressed() const { return current == FlxInputState::JUST_PRESSED; }
    bool isJustReleased() const { return current == FlxInputState::JUST_RELEASED; }
    bool isReleased() const { return !isPressed(); }
    // True when the input is in [state] (PRESSED also matches JUST_PRESSED; RELEASED also
    // matches JUST_RELEASED).
    bool hasState(int state) const {
        switch (state) {
            case FlxInputState::JUST_RELEASED: return isJustReleased();
            case FlxInputState::RELEASED: return isReleased();
            case FlxInputState::PRESSED: return isPressed();
            case FlxInputState::JUST_PRESSED: return isJustPressed();
            default: return false;
        }
    }

private:
    bool pressedThisFrame_ = false;
    bool releasePending_ = false;
};

}  // namespace flixel
