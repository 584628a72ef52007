// FlxAnimationController (`sprite.animation`): the named animations of one sprite, built from
// its frame collection by index, by name prefix or by numbered names, and the one playing now
// (curAnim). Each update advances curAnim by the frame time × globalSpeed and shows its frame.
// Defaults when omitted: 30 frames per second, looped, not flipped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/flixel/animation/FlxAnimation.h"
#include "runtime/reflect/ClassDecl.h"

namespace flixel {

class FlxSprite;

class FlxAnimationController : public rt::Object {
    RT_CLASS(FlxAnimationController, "flixel.animation.FlxAnimationController")
    // Controller of [sprite], which owns it and detaches it when it goes.
    explicit FlxAnimationController(FlxSprite* sprite = nullptr);
    ~FlxAnimationController() override;

    // Scales the playback speed of every animation (1 = normal).
    static double globalSpeed;

    // Called with the animation's name once a non-looping animation finishes.
    std::function<void(const std::string&)> finishCallback;

    // Animation [name] over collection indices [frames] (indices outside the collection are
    // dropped); replaces an animation of that name. Nothing is made when no index is valid.
    void add(const std::string& name, const std::vector<int>& frames, double frameRate = 30, bool looped = true,
             bool flipX = false, bool flipY = false);
    // Every frame whose name starts with [prefix], ordered by the number at the end of the name
    // (none counts as -1), ties in collection order. Nothing is made when no frame matches.
    void addByPrefix(const std::string& name, const std::string& prefix, double frameRate = 30,
                     bool looped = true, bool flipX = false, bool flipY = false);
    // For each number of [indices] in order, the frame named [prefix] + digits + [postfix]
    // whose digits read as that number (zero padding ignored; the first such frame). Numbers
    // without a frame are skipped; nothing is made when none has one.
    void addByIndices(const std::string& name, const std::string& prefix, const std::vector<int>& indices,
                      const std::string& postfix = "", double frameRate = 30, bool looped = true,
                      bool flipX = false, bool flipY = false);
    // Drops animation [name] (stopping it first when it is playing).
    void remove(std::string_view name);
    bool exists(std::string_view name) const { return getByName(name) != nullptr; }
    FlxAnimationRef getByName(std::string_view name) const;
    // Names in the order they were first added.
    std::vector<std::string> getNameList() const;

    // Plays animation [name]. An unforced play of the current, unfinished animation lets it go
    // on; otherwise it starts at [frame] (counted from the end when [reversed]). An unknown
    // name is ignored.
    void play(const std::string& name, bool force = false, bool reversed = false, int frame = 0);
    void pause();
    void resume();
    // Jumps curAnim to its end and marks it finished (no callback).
    void finish();
    // Stops and forgets curAnim; the sprite keeps its frame.
    void stop();

    const FlxAnimationRef& curAnim() const { return curAnim_; }
    // curAnim's name, "" with none; setting plays that animation.
    std::string name() const { return curAnim_ ? curAnim_->name : ""; }
    // True with no curAnim; setting true finishes curAnim.
    bool finished() const { return !curAnim_ || curAnim_->finished; }
    void setFinished(bool v);
    bool paused() const { return curAnim_ && curAnim_->paused; }
    void setPaused(bool v);
    // Index of the shown frame in the sprite's collection; setting it shows that frame (and
    // stops curAnim's claim on the sprite until the next play).
    int frameIndex() const { return frameIndex_; }
    void setFrameIndex(int index);
    // Name of the shown frame; setting one shows the first frame of that name.
    std::string frameName() const;
    void setFrameName(const std::string& name);
    // Number of frames in the sprite's collection.
    int numFrames() const;

    // Advances curAnim by [elapsed] seconds × globalSpeed (the sprite's update calls this).
    void update(double elapsed);
    // Shows [anim]'s current frame on the sprite when [anim] is curAnim.
    void showFrame(const FlxAnimation& anim);
    // The sprite's frame collection changed: every animation goes and frame 0 shows.
    void framesChanged();
    // Forgets the sprite (it is going); later calls do nothing to it.
    void detach();
    void destroy();

private:
    void showIndex(int index);
    void dropAll();
    // Sets curAnim and tells the sprite (which reads it each frame without calling here).
    void setCurAnim(FlxAnimationRef anim);

    FlxSprite* sprite_ = nullptr;
    std::vector<FlxAnimationRef> anims_;
    FlxAnimationRef curAnim_;
    int frameIndex_ = 0;
};

using FlxAnimationControllerRef = std::shared_ptr<FlxAnimationController>;

}  // namespace flixel
