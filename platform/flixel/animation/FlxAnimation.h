// FlxAnimation: one named animation of a sprite: a list of frame indices into the sprite's
// frame collection played at frameRate frames per second, looped or once, forwards or reversed.
// Its controller advances it and shows its current frame on the sprite.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxAnimationController;

class FlxAnimation : public rt::Object {
    RT_CLASS(FlxAnimation, "flixel.animation.FlxAnimation")
    // [parent] shows the frames on its sprite; it detaches its animations when it goes.
    FlxAnimation(FlxAnimationController* parent = nullptr, std::string name = "",
                 std::vector<int> frames = {}, double frameRate = 0, bool looped = true, bool flipX = false,
                 bool flipY = false);

    std::string name;
    // Indices into the sprite's frame collection, in playing order (repeats allowed).
    std::vector<int> frames;
    bool looped = true;
    // Mirror the sprite's picture while this animation plays (combined with the sprite's flips).
    bool flipX = false;
    bool flipY = false;
    // True once a non-looping animation has shown its last frame for a whole frame duration.
    bool finished = true;
    bool paused = true;
    // Plays from the last frame to the first.
    bool reversed = false;

    int numFrames() const { return static_cast<int>(frames.size()); }
    // Frames per second; 0 holds the current frame.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    // Position in [frames], 0 .. numFrames - 1; writes clamp and show the frame.
    int curFrame() const { return curFrame_; }
    void setCurFrame(int index);
    // The collection index shown now (-1 for an animation without frames).
    int frameIndex() const {
        return frames.empty() ? -1 : frames[static_cast<std::size_t>(std::clamp(curFrame_, 0, numFrames() - 1))];
    }

    // Starts playing: at [frame] counted from the start (from the end when [reversed]), clamped.
    // Unforced, an unfinished animation keeps its place and direction and only unpauses.
    void play(bool force = false, bool reversed = false, int frame = 0);
    void pause() { paused = true; }
    void resume() { paused = false; }
    // Jumps to the last frame (the first when reversed) and marks the animation finished.
    void finish();
    // Plays again from the start, in the current direction.
    void restart() { play(true, reversed); }
    // Turns the direction; a finished animation restarts in the new direction.
    void reverse();
    // Most frames one update advances; the rest of a longer step is dropped.
    static constexpr int kMaxStepsPerUpdate = 1000;
    // Advances by [elapsed] seconds (already scaled). True when the animation finished in this step.
    bool update(double elapsed);
    void destroy();
    // Stops showing frames anywhere (the controller is going or dropped this animation).
    void detach() { parent_ = nullptr; }

private:
    void show();

    FlxAnimationController* parent_ = nullptr;
    double frameRate_ = 0;
    double frameTimer_ = 0;  // seconds into the current frame
    int curFrame_ = 0;
};

using FlxAnimationRef = std::shared_ptr<FlxAnimation>;

}  // namespace flixel
