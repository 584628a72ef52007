/*
 * Builds a sprite's animations as lists of indices into its frame collection, and moves the one
 * that is playing. The prefix and numbered forms only turn frame names into indices and then hand
 * over to add(), which does the range check and the storing. Every change of the playing animation
 * goes through setCurAnim(), so the sprite's own pointer to it stays in step. Frames reach the
 * sprite by way of showIndex(), which also records the index. Time comes in through update(), and
 * the finish callback runs from there, after the animation has advanced.
 */
#include "platform/flixel/animation/FlxAnimationController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/graphics/frames/FlxFramesCollection.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// Shared by all controllers and multiplied into the elapsed time in update(): at 0.5, a step of
// 0.02 s advances an animation by 0.01 s.
double FlxAnimationController::globalSpeed = 1;

namespace {

// The number the name ends with (digits at the very end), -1 when it ends otherwise.
long long trailingNumber(std::string_view name) {
    // Walks back over the digits at the end: "walk0012" stops at i = 4 and gives 12, while "idle"
    // never moves and gives -1. The cast to unsigned char is needed because isdigit is undefined
    // for negative char values.
    std::size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    if (i == name.size()) return -1;
    long long v = 0;
    for (std::size_t k = i; k < name.size(); ++k) {
        // v is at most the int maximum before each multiplication, so the long long cannot
        // overflow however many digits follow. Longer numbers all come out as that maximum and so
        // compare equal.
        v = v * 10 + (name[k] - '0');
        if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    }
    return v;
}

}  // namespace

FlxAnimationController::FlxAnimationController(FlxSprite* sprite) : sprite_(sprite) {}

// Animations are built with a pointer to this controller and can outlive it through references
// handed out by getByName(), so each one is detached. sprite_ is not used here; clearing the
// sprite's pointer is the work of detach().
FlxAnimationController::~FlxAnimationController() {
    for (const auto& a : anims_) a->detach();
}

void FlxAnimationController::add(const std::string& name, const std::vector<int>& frames, double frameRate,
                                 bool looped, bool flipX, bool flipY) {
    // Zero without a sprite or a collection, so every index is then dropped and nothing is added.
    const int count = numFrames();
    std::vector<int> kept;
    // With 4 frames, {0, 3, 4, -1} keeps {0, 3}. Order and repeats are kept, so {0, 0, 1} holds
    // frame 0 for two steps.
    for (int i : frames)
        if (i >= 0 && i < count) kept.push_back(i);
    // Must come before remove(), so that a call with no valid index leaves an existing animation
    // of that name in place.
    if (kept.empty()) return;
    // When the replaced animation was playing, this also clears curAnim; the new one does not run
    // until play() is called.
    remove(name);
    // Appended at the end, so a replaced name moves to the back of the order getNameList() gives.
    anims_.push_back(std::make_shared<FlxAnimation>(this, name, std::move(kept), frameRate, looped, flipX, flipY));
}

void FlxAnimationController::addByPrefix(const std::string& name, const std::string& prefix, double frameRate,
                                         bool looped, bool flipX, bool flipY) {
    auto fc = sprite_ ? sprite_->frames.get() : nullptr;
    if (!fc) return;
    // Pairs of trailing number and collection index.
    std::vector<std::pair<long long, int>> found;
    for (int i = 0; i < fc->numFrames(); ++i) {
        const auto& n = fc->frames()[static_cast<std::size_t>(i)]->name;
        if (n.starts_with(prefix)) found.emplace_back(trailingNumber(n), i);
    }
    if (found.empty()) return;
    // Orders by number, not by text: "run10", "run2", "run1" at indices 0, 1, 2 become {2, 1, 0}.
    // Only the number is compared, so the sort has to be stable for ties to stay in collection
    // order.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> indices;
    for (const auto& f : found) indices.push_back(f.second);
    add(name, indices, frameRate, looped, flipX, flipY);
}

void FlxAnimationController::addByIndices(const std::string& name, const std::string& prefix,
                                          const std::vector<int>& indices, const std::string& postfix,
                                          double frameRate, bool looped, bool flipX, bool flipY) {
    auto fc = sprite_ ? sprite_->frames.get() : nullptr;
    if (!fc) return;
    // number → first frame named prefix + digits + postfix
    std::unordered_map<long long, int> byNumber;
    for (int i = 0; i < fc->numFrames(); ++i) {
        std::string_view n = fc->frames()[static_cast<std::size_t>(i)]->name;
        // The length test demands at least one character between prefix and postfix, which keeps
        // the two from overlapping and the subtraction in the next statement from wrapping below
        // zero.
        if (n.size() <= prefix.size() + postfix.size() || !n.starts_with(prefix) || !n.ends_with(postfix)) continue;
        // With prefix "run" and postfix "_a", "run007_a" gives substr(3, 8 - 3 - 2), which is
        // "007" and is stored as 7.
        std::string_view digits = n.substr(prefix.size(), n.size() - prefix.size() - postfix.size());
        // Once all characters are digits, trailingNumber() reads the whole piece and cannot return
        // -1, so a negative requested index never finds a frame.
        if (!std::all_of(digits.begin(), digits.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
            continue;
        // try_emplace leaves an existing entry alone, which is what makes the first frame of a
        // number win.
        byNumber.try_emplace(trailingNumber(digits), i);
    }
    std::vector<int> frames;
    // A number asked for twice gives its frame twice, so {1, 2, 1} plays back and forth.
    for (int k : indices)
        if (auto it = byNumber.find(k); it != byNumber.end()) frames.push_back(it->second);
    if (frames.empty()) return;
    add(name, frames, frameRate, looped, flipX, flipY);
}

void FlxAnimationController::remove(std::string_view name) {
    auto it = std::find_if(anims_.begin(), anims_.end(), [&](const auto& a) { return a->name == name; });
    if (it == anims_.end()) return;
    // Done while the list still holds the animation, so the sprite's raw pointer is reset before
    // the object can be freed.
    if (*it == curAnim_) setCurAnim(nullptr);
    (*it)->detach();
    anims_.erase(it);
}

FlxAnimationRef FlxAnimationController::getByName(std::string_view name) const {
    for (const auto& a : anims_)
        if (a->name == name) return a;
    return nullptr;
}

std::vector<std::string> FlxAnimationController::getNameList() const {
    std::vector<std::string> out;
    for (const auto& a : anims_) out.push_back(a->name);
    return out;
}

void FlxAnimationController::play(const std::string& name, bool force, bool reversed, int frame) {
    auto anim = getByName(name);
    if (!anim) return;
    // A newly chosen animation is always forced, so it starts at the requested frame whatever
    // state it was left in. setCurAnim() has to come before the frame is shown, because
    // showFrame() ignores an animation that is not curAnim.
    if (anim != curAnim_) {
        if (curAnim_) curAnim_->paused = true;
        setCurAnim(anim);
        force = true;
    }
    anim->play(force, reversed, frame);
    // Also needed when an unforced play lets the animation go on: it brings its frame back if
    // setFrameIndex() showed another one meanwhile.
    showFrame(*anim);
}

void FlxAnimationController::pause() {
    if (curAnim_) curAnim_->pause();
}

void FlxAnimationController::resume() {
    if (curAnim_) curAnim_->resume();
}

void FlxAnimationController::finish() {
    if (curAnim_) curAnim_->finish();
}

void FlxAnimationController::stop() {
    // Set before curAnim_ is cleared, for anyone still holding a reference to the animation.
    if (curAnim_) curAnim_->paused = true;
    setCurAnim(nullptr);
}

void FlxAnimationController::setFinished(bool v) {
    if (!curAnim_) return;
    // Setting false only clears the flag; it neither rewinds nor restarts the animation.
    if (v) curAnim_->finish();
    else curAnim_->finished = false;
}

void FlxAnimationController::setPaused(bool v) {
    if (curAnim_) curAnim_->paused = v;
}

void FlxAnimationController::setFrameIndex(int index) {
    // Checked here as well because showIndex() stores the index before its own range check;
    // without this a bad index would be reported by frameIndex().
    if (index < 0 || index >= numFrames()) return;
    showIndex(index);
}

std::string FlxAnimationController::frameName() const {
    auto fc = sprite_ ? sprite_->frames.get() : nullptr;
    auto f = fc ? fc->getByIndex(frameIndex_) : nullptr;
    return f ? f->name : "";
}

void FlxAnimationController::setFrameName(const std::string& name) {
    auto fc = sprite_ ? sprite_->frames.get() : nullptr;
    // A missing collection and an unknown name both end as a negative index, and the shown frame
    // then stays.
    if (int i = fc ? fc->getIndexByName(name) : -1; i >= 0) showIndex(i);
}

int FlxAnimationController::numFrames() const {
    auto fc = sprite_ ? sprite_->frames.get() : nullptr;
    return fc ? fc->numFrames() : 0;
}

void FlxAnimationController::update(double elapsed) {
    if (!curAnim_) return;
    // Advancing only shows frames; with no callback to run nothing can replace curAnim meanwhile,
    // so the animation need not be held (most sprites of a frame take this way).
    if (!finishCallback) {
        curAnim_->update(elapsed * globalSpeed);
        return;
    }
    auto anim = curAnim_;  // the callback may replace curAnim
    // The held reference also keeps anim->name alive, which is passed by reference, if the
    // callback removes the animation.
    if (anim->update(elapsed * globalSpeed) && finishCallback) finishCallback(anim->name);
}

void FlxAnimationController::showFrame(const FlxAnimation& anim) {
    // Compared by address, so an animation that has been replaced cannot overwrite the frame of
    // the one now playing.
    if (&anim != curAnim_.get() || anim.frameIndex() < 0) return;
    showIndex(anim.frameIndex());
}

void FlxAnimationController::showIndex(int index) {
    // Stored even when there is no sprite or collection to show it on.
    frameIndex_ = index;
    // By reference: showing a frame costs no reference counting beyond the sprite's own.
    const FlxFramesCollection* fc = sprite_ ? sprite_->frames.get().get() : nullptr;
    if (!fc || index < 0 || index >= fc->numFrames()) return;
    const FlxFrameRef& f = fc->frames()[static_cast<std::size_t>(index)];
    if (!f) return;
    // A looping one-frame animation shows its frame again many times a second: the sprite
    // keeps the frame it holds and only takes its size again.
    if (f == sprite_->frame.get()) sprite_->takeFrameSize();
    else sprite_->frame = f;
}

void FlxAnimationController::framesChanged() {
    // The animations hold indices into the old collection, which mean nothing in the new one.
    dropAll();
    frameIndex_ = 0;
}

// curAnim_ still owns the playing animation while the list is cleared, so the sprite's raw pointer
// stays valid until setCurAnim() resets it.
void FlxAnimationController::dropAll() {
    for (const auto& a : anims_) a->detach();
    anims_.clear();
    setCurAnim(nullptr);
}

void FlxAnimationController::setCurAnim(FlxAnimationRef anim) {
    curAnim_ = std::move(anim);
    // The sprite gets a plain pointer that owns nothing, so curAnim_ must not be assigned anywhere
    // else.
    if (sprite_) sprite_->playing_ = curAnim_.get();
}

void FlxAnimationController::detach() {
    // The sprite forgets the animation before the controller forgets the sprite.
    dropAll();
    // From here numFrames() is 0, so add() finds no valid index and the other ways to add return
    // early.
    sprite_ = nullptr;
}

void FlxAnimationController::destroy() {
    detach();
    // Lets go of whatever the callback captured.
    finishCallback = nullptr;
    markDestroyed();
}

// The defaults repeat those of the header and must be changed together with them. Setting `name`
// is an unforced play, so assigning the name of the running animation does not restart it.
void FlxAnimationController::reflect(rt::ClassBuilder<FlxAnimationController>& c) {
    c.base<rt::Object>()
        .staticField("globalSpeed", &FlxAnimationController::globalSpeed)
        .property("curAnim", &FlxAnimationController::curAnim)
        .property("name", &FlxAnimationController::name,
                  [](FlxAnimationController& a, const std::string& n) { a.play(n); })
        .property("finished", &FlxAnimationController::finished, &FlxAnimationController::setFinished)
        .property("paused", &FlxAnimationController::paused, &FlxAnimationController::setPaused)
        .property("frameIndex", &FlxAnimationController::frameIndex, &FlxAnimationController::setFrameIndex)
        .property("frameName", &FlxAnimationController::frameName, &FlxAnimationController::setFrameName)
        .property("numFrames", &FlxAnimationController::numFrames)
        .field("finishCallback", &FlxAnimationController::finishCallback)
        .method("add", &FlxAnimationController::add, rt::defaults(30.0, true, false, false))
        .method("addByPrefix", &FlxAnimationController::addByPrefix, rt::defaults(30.0, true, false, false))
        .method("addByIndices", &FlxAnimationController::addByIndices, rt::defaults("", 30.0, true, false, false))
        .method("remove", [](FlxAnimationController& a, const std::string& n) { a.remove(n); })
        .method("exists", [](FlxAnimationController& a, const std::string& n) { return a.exists(n); })
        .method("getByName", [](FlxAnimationController& a, const std::string& n) { return a.getByName(n); })
        .method("getNameList", &FlxAnimationController::getNameList)
        .method("play", &FlxAnimationController::play, rt::defaults(false, false, 0))
        .method("pause", &FlxAnimationController::pause)
        .method("resume", &FlxAnimationController::resume)
        .method("finish", &FlxAnimationController::finish)
        .method("stop", &FlxAnimationController::stop)
        .method("destroy", &FlxAnimationController::destroy);
}

}  // namespace flixel
