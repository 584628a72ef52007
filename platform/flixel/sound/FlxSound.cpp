/*
 * Drives one device voice on behalf of a game object that scripts and groups hold by shared
 * pointer. Loading creates the voice and hooks its end callback to onVoiceEnd; the transport
 * methods then move the voice between playing, paused and stopped, with paused_ recording that a
 * resume is possible. Volume changes, from setters, fades, groups or the frame update, go through
 * updateTransform, which sends the combined gain to the voice. Without a voice these calls only
 * store settings or do nothing. destroy undoes the links to the fade, voice and group.
 */
#include "platform/flixel/sound/FlxSound.h"

#include <algorithm>

#include "platform/backend/AudioDevice.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/sound/FlxSoundGroup.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/openfl/media/Sound.h"
#include "runtime/log/Log.h"

namespace flixel {

FlxSound::FlxSound() = default;

// self() cannot be used here, since no shared owner is left. The voice may be shared beyond this
// object, so its callback is cleared rather than left behind.
FlxSound::~FlxSound() {
    if (fadeTween) fadeTween->cancel();
    if (voice_) voice_->setEndCallback(nullptr);
}

// The sound must already be owned by a shared_ptr, so this cannot be called from a constructor or
// the destructor.
std::shared_ptr<FlxSound> FlxSound::self() { return std::static_pointer_cast<FlxSound>(shared_from_this()); }

// [SECTION] loading

std::shared_ptr<FlxSound> FlxSound::loadEmbedded(const rt::Value& sound, bool looped, bool autoDestroy,
                                                 Callback onComplete) {
    std::shared_ptr<openfl::Sound> loaded;
    if (auto object = sound.asObjectOf<openfl::Sound>()) {
        loaded = object;
    } else if (sound.isString()) {
        loaded = openfl::Sound::fromAsset(sound.asString());
    } else if (!sound.isNull()) {
        // Null skips this branch, so it empties the sound without a log line.
        RT_LOG("AUDIO: cannot load a sound from {}", sound.toString());
    }
    return loadSound(std::move(loaded), looped, autoDestroy, std::move(onComplete));
}

std::shared_ptr<FlxSound> FlxSound::loadSound(std::shared_ptr<openfl::Sound> sound, bool looped, bool autoDestroy,
                                              Callback onComplete) {
    if (isDestroyed()) return self();
    // The old voice goes first. If the new sound has no data, or there is no device, voice_ stays
    // null and the transport calls do nothing.
    unload();
    sound_ = std::move(sound);
    looped_ = looped;
    this->autoDestroy = autoDestroy;
    this->onComplete = std::move(onComplete);
    // Volume returns to full and the old fade is dropped, or it would go on changing the new
    // sound's volume. Pitch and pan are kept and applied to the new voice below.
    volume_ = 1;
    if (fadeTween) fadeTween->cancel();
    fadeTween = nullptr;
    const auto& device = FlxG::sound->device();
    if (sound_ && sound_->data() && device) voice_ = device->createVoice(sound_->data());
    if (voice_) {
        // The sound owns the voice and the voice owns this callback, so a strong pointer here
        // would form a cycle and keep both alive.
        std::weak_ptr<FlxSound> weak = self();
        voice_->setEndCallback([weak] {
            if (auto s = weak.lock()) s->onVoiceEnd();
        });
        voice_->setLooping(looped_);
        voice_->setPitch(pitch_);
        voice_->setPan(pan_);
    }
    updateTransform();
    return self();
}

void FlxSound::unload() {
    if (voice_) {
        // Cleared before stop() so that unloading cannot reach onVoiceEnd and run onComplete.
        voice_->setEndCallback(nullptr);
        voice_->stop();
    }
    voice_.reset();
    sound_.reset();
    paused_ = false;
}

// [SECTION] transport

std::shared_ptr<FlxSound> FlxSound::play(bool forceRestart, double startTime) {
    if (!voice_ || !exists) return self();
    // Clearing paused_ makes the call skip the resume branch below, so startTime counts. For a
    // sound paused at 1200 ms, play(false, 500) goes on from 1200 while play(true, 500) starts at
    // 500.
    if (forceRestart) {
        voice_->stop();
        paused_ = false;
    } else if (voice_->isPlaying()) {
        return self();
    }
    if (paused_) return resume();
    voice_->seek(startTime);
    updateTransform();
    voice_->play();
    return self();
}

std::shared_ptr<FlxSound> FlxSound::pause() {
    // paused_ is set only when something was really playing, so resume() after pausing a stopped
    // sound does nothing.
    if (!voice_ || !voice_->isPlaying()) return self();
    voice_->pause();
    paused_ = true;
    return self();
}

std::shared_ptr<FlxSound> FlxSound::resume() {
    if (!voice_ || !paused_) return self();
    paused_ = false;
    updateTransform();
    voice_->play();
    return self();
}

std::shared_ptr<FlxSound> FlxSound::stop() {
    // destroy() takes the sound out of its group, which may hold the last other reference; this
    // one keeps it valid for the return.
    auto keep = self();
    if (!voice_) return keep;
    voice_->stop();
    paused_ = false;
    if (autoDestroy) destroy();
    return keep;
}

void FlxSound::onVoiceEnd() {
    // Keep this sound alive through the callback, which may drop the last reference.
    auto keep = self();
    if (looped_) {
        // Calls a copy, because the callback may replace or clear onComplete, for instance through
        // destroy(), while it is still running.
        if (Callback cb = onComplete) cb();
        return;
    }
    // A natural end rewinds, as stop() does, before the callback, so it may play the sound again.
    if (voice_) voice_->stop();
    paused_ = false;
    if (Callback cb = onComplete) cb();
    // A callback that played the sound again keeps it from being destroyed.
    if (autoDestroy && !getPlaying()) destroy();
}

// [SECTION] fades

std::shared_ptr<FlxSound> FlxSound::fadeIn(double duration, double from, double to, FadeCallback onDone) {
    if (isDestroyed()) return self();
    // A paused sound resumes from its position here. An empty one stays silent, but the fade tween
    // is still created.
    if (!getPlaying()) play();
    // The volume starts at [from] now, not at the tween's first update.
    setVolume(from);
    startFade(from, to, duration, std::move(onDone));
    return self();
}

std::shared_ptr<FlxSound> FlxSound::fadeOut(double duration, double to, FadeCallback onDone) {
    if (isDestroyed()) return self();
    startFade(volume_, to, duration, std::move(onDone));
    return self();
}

void FlxSound::startFade(double from, double to, double duration, FadeCallback onDone) {
    if (fadeTween) fadeTween->cancel();
    // The sound holds the tween and the tween holds this lambda, so the capture is weak to avoid a
    // cycle. Values pass through setVolume, which clamps: a fade towards 1.5 stays at 1 once it
    // gets there.
    std::weak_ptr<FlxSound> weak = self();
    TweenOptions options;
    options.onComplete = std::move(onDone);
    fadeTween = FlxTween::num(from, to, duration, std::move(options), [weak](double v) {
        if (auto s = weak.lock()) s->setVolume(v);
    });
}

// [SECTION] frame and lifetime

void FlxSound::update(double elapsed) {
    FlxBasic::update(elapsed);
    // Resends the gain on each update, so a change of the global volume or mute is picked up
    // without a notification.
    updateTransform();
}

void FlxSound::destroy() {
    if (isDestroyed()) return;
    auto keep = self();
    if (fadeTween) fadeTween->cancel();
    fadeTween = nullptr;
    unload();
    // The group's remove() calls setGroup(nullptr), whose own remove() finds the sound already
    // gone and ends the exchange. keep is needed because the group's list may hold the last
    // reference.
    if (auto g = group_.lock()) g->remove(keep);
    group_.reset();
    onComplete = nullptr;
    FlxBasic::destroy();
}

// [SECTION] properties

bool FlxSound::getPlaying() const { return voice_ && voice_->isPlaying(); }

double FlxSound::getTime() const { return voice_ ? voice_->positionMs() : 0; }

void FlxSound::setTime(double ms) {
    if (voice_) voice_->seek(ms);
}

double FlxSound::getLength() const { return voice_ ? voice_->lengthMs() : 0; }

void FlxSound::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    updateTransform();
}

void FlxSound::setPitch(double rate) {
    pitch_ = rate;
    if (voice_) voice_->setPitch(rate);
}

void FlxSound::setPan(double pan) {
    pan_ = std::clamp(pan, -1.0, 1.0);
    if (voice_) voice_->setPan(pan_);
}

// The flag and the voice change together: the voice decides whether playback wraps, looped_ which
// branch onVoiceEnd takes.
void FlxSound::setLooped(bool looped) {
    looped_ = looped;
    if (voice_) voice_->setLooping(looped);
}

void FlxSound::setGroup(std::shared_ptr<FlxSoundGroup> group) {
    auto old = group_.lock();
    if (old == group) return;
    // Stored before the groups are told, since both call back. Moving from A to B, A sees that it
    // is no longer the sound's group and only erases it; B lists it and calls setGroup(B), which
    // returns at the equality test above.
    group_ = group;
    auto me = self();
    if (old) old->remove(me);
    if (group) group->add(me);
    updateTransform();
}

double FlxSound::getActualVolume() const {
    const auto& front = FlxG::sound;
    if (front->getMuted()) return 0;
    auto group = group_.lock();
    // Volume 0.5 in a group at 0.8 with the global volume at 0.5 gives 0.2. Without a group the
    // factor is 1. Muting returns 0 above and leaves volume_ as it was.
    return volume_ * (group ? group->getVolume() : 1.0) * front->getVolume();
}

std::shared_ptr<backend::SoundData> FlxSound::getSoundData() const { return sound_ ? sound_->data() : nullptr; }

void FlxSound::updateTransform() {
    if (voice_) voice_->setVolume(getActualVolume());
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

namespace {
// A script's fade callback, called with the tween.
FlxSound::FadeCallback fadeCallback(const rt::Value& fn) {
    // A value that is not a function, such as the null default, gives an empty callback.
    if (!fn.isFunction()) return {};
    rt::FunctionRef f = fn.asFunction();
    return [f](FlxTween& tween) { f->call({rt::Value(tween.shared_from_this())}); };
}
}  // namespace

// The fades are bound through lambdas because a script passes its callback as a value, which
// fadeCallback turns into a FadeCallback.
void FlxSound::reflect(rt::ClassBuilder<FlxSound>& c) {
    c.base<FlxBasic>()
        .constructor<>()
        .method("loadEmbedded", &FlxSound::loadEmbedded, rt::defaults(false, false, rt::Value()))
        .method("play", &FlxSound::play, rt::defaults(false, 0.0))
        .method("pause", &FlxSound::pause)
        .method("resume", &FlxSound::resume)
        .method("stop", &FlxSound::stop)
        .method("fadeIn",
                [](FlxSound& s, double duration, double from, double to, const rt::Value& fn) {
                    return s.fadeIn(duration, from, to, fadeCallback(fn));
                },
                rt::defaults(1.0, 0.0, 1.0, rt::Value()))
        .method("fadeOut",
                [](FlxSound& s, double duration, double to, const rt::Value& fn) {
                    return s.fadeOut(duration, to, fadeCallback(fn));
                },
                rt::defaults(1.0, 0.0, rt::Value()))
        .method("destroy", &FlxSound::destroy)
        .property("playing", &FlxSound::getPlaying)
        .property("time", &FlxSound::getTime, &FlxSound::setTime)
        .property("length", &FlxSound::getLength)
        .property("volume", &FlxSound::getVolume, &FlxSound::setVolume)
        .property("pitch", &FlxSound::getPitch, &FlxSound::setPitch)
        .property("pan", &FlxSound::getPan, &FlxSound::setPan)
        .property("looped", &FlxSound::getLooped, &FlxSound::setLooped)
        .property("group", &FlxSound::getGroup, &FlxSound::setGroup)
        .method("getActualVolume", &FlxSound::getActualVolume)
        .field("autoDestroy", &FlxSound::autoDestroy)
        .field("persist", &FlxSound::persist)
        .field("onComplete", &FlxSound::onComplete)
        .field("fadeTween", &FlxSound::fadeTween);
}

}  // namespace flixel
