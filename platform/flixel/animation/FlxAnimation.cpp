/*
 * Moves a position through a list of frame indices as time adds up, and has the parent controller
 * show each new position. play, finish and setCurFrame place it directly, while update steps it
 * and reports the end of a run that does not loop. They share the finished and paused flags, the
 * timer and the position. A new animation is both finished and paused, so update does nothing
 * until it is started.
 */
#include "platform/flixel/animation/FlxAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/animation/FlxAnimationController.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

FlxAnimation::FlxAnimation(FlxAnimationController* parent, std::string n, std::vector<int> f,
                           double fps, bool loop, bool fx, bool fy)
    : name(std::move(n)), frames(std::move(f)), looped(loop), flipX(fx), flipY(fy), parent_(parent) {
    setFrameRate(fps);
}

// Zero, negative, infinite and NaN rates all become 0, which update tests before dividing by the
// rate.
void FlxAnimation::setFrameRate(double fps) { frameRate_ = std::isfinite(fps) && fps > 0 ? fps : 0; }

void FlxAnimation::setCurFrame(int index) {
    if (frames.empty()) return;
    curFrame_ = std::clamp(index, 0, numFrames() - 1);
    show();
}

void FlxAnimation::show() {
    if (parent_) parent_->showFrame(*this);
}

void FlxAnimation::play(bool force, bool rev, int frame) {
    // A finished animation passes this test even unforced, so the first play of a new one starts
    // it.
    if (!force && !finished) {
        // Already under way: keep going from where it is, in its direction.
        paused = false;
        return;
    }
    reversed = rev;
    paused = false;
    finished = frames.empty();
    frameTimer_ = 0;
    if (frames.empty()) return;
    int start = std::clamp(frame, 0, numFrames() - 1);
    // The start counts from the end in reverse: with 5 frames, a start of 1 gives position 3.
    setCurFrame(reversed ? numFrames() - 1 - start : start);
}

void FlxAnimation::finish() {
    finished = true;
    frameTimer_ = 0;
    setCurFrame(reversed ? 0 : numFrames() - 1);
}

void FlxAnimation::reverse() {
    reversed = !reversed;
    // An unfinished animation carries on from its current frame the other way.
    if (finished) restart();
}

bool FlxAnimation::update(double elapsed) {
    // The negated comparison also turns away a NaN elapsed time.
    if (paused || finished || frameRate_ <= 0 || frames.empty() || !(elapsed > 0)) return false;
    const double delay = 1.0 / frameRate_;
    // Scripts can rewrite [frames]: a place past the new end starts from its last frame.
    curFrame_ = std::clamp(curFrame_, 0, numFrames() - 1);
    // At 10 frames per second the delay is 0.1, so 0.25 seconds advance two frames and leave about
    // 0.05 for the next update.
    frameTimer_ += elapsed;
    // At most kMaxStepsPerUpdate frames per update, so a huge frame rate cannot hang the frame
    // (nor a delay too small to subtract from the timer).
    for (int steps = 0; frameTimer_ >= delay; ++steps) {
        if (steps == kMaxStepsPerUpdate) {
            frameTimer_ = 0;
            break;
        }
        frameTimer_ -= delay;
        // Tested before moving, so the last frame stays up for its full delay before the animation
        // finishes or wraps.
        bool atLast = reversed ? curFrame_ == 0 : curFrame_ == numFrames() - 1;
        if (atLast) {
            if (!looped) {
                finished = true;
                frameTimer_ = 0;
                return true;
            }
            curFrame_ = reversed ? numFrames() - 1 : 0;
        } else {
            curFrame_ += reversed ? -1 : 1;
        }
        show();
    }
    return false;
}

void FlxAnimation::destroy() {
    // With no frames and no parent, later calls to play, update or setCurFrame show nothing.
    frames.clear();
    parent_ = nullptr;
    markDestroyed();
}

void FlxAnimation::reflect(rt::ClassBuilder<FlxAnimation>& c) {
    c.base<rt::Object>()
        .field("name", &FlxAnimation::name)
        .field("frames", &FlxAnimation::frames)
        .field("looped", &FlxAnimation::looped)
        .field("flipX", &FlxAnimation::flipX)
        .field("flipY", &FlxAnimation::flipY)
        .property("finished", [](FlxAnimation& a) { return a.finished; },
                  [](FlxAnimation& a, bool v) {
                      // Writing true jumps to the end frame through finish, while writing false
                      // only clears the flag and leaves position and timer alone.
                      if (v) a.finish();
                      else a.finished = false;
                  })
        .field("paused", &FlxAnimation::paused)
        .field("reversed", &FlxAnimation::reversed)
        .property("numFrames", &FlxAnimation::numFrames)
        .property("frameRate", &FlxAnimation::frameRate, &FlxAnimation::setFrameRate)
        .property("curFrame", &FlxAnimation::curFrame, &FlxAnimation::setCurFrame)
        .method("play", &FlxAnimation::play, rt::defaults(false, false, 0))
        .method("pause", &FlxAnimation::pause)
        .method("resume", &FlxAnimation::resume)
        .method("finish", &FlxAnimation::finish)
        .method("restart", &FlxAnimation::restart)
        .method("reverse", &FlxAnimation::reverse)
        .method("destroy", &FlxAnimation::destroy);
}

}  // namespace flixel
