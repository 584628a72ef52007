/*
 * Owns the audio device, one music track kept apart from the list, and the group of listed sounds.
 * load() registers each new sound in the list, which is how pausing, volume changes, updates and
 * destruction reach it. Volume and mute are global values that the sounds pick up through
 * updateTransforms(). update() runs once per application frame and reads the keys, advances the
 * device, updates the sounds and then drops the destroyed ones.
 */
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/AudioDevice.h"
#include "platform/backend/AudioBackend.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/sound/FlxSoundGroup.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/lime/app/Application.h"
#include "runtime/log/Log.h"

namespace flixel {

namespace {
// Defined before FlxG::sound below, whose constructor copies them.
const std::vector<int> kMuteKeys{48};              // ZERO
const std::vector<int> kVolumeUpKeys{187, 107};    // PLUS, NUMPADPLUS
const std::vector<int> kVolumeDownKeys{189, 109};  // MINUS, NUMPADMINUS
}  // namespace

std::shared_ptr<SoundFrontEnd> FlxG::sound = std::make_shared<SoundFrontEnd>();

SoundFrontEnd::SoundFrontEnd()
    : list(std::make_shared<FlxTypedGroup<FlxSound>>()),
      defaultMusicGroup(std::make_shared<FlxSoundGroup>()),
      defaultSoundGroup(std::make_shared<FlxSoundGroup>()),
      muteKeys(kMuteKeys),
      volumeUpKeys(kVolumeUpKeys),
      volumeDownKeys(kVolumeDownKeys) {}

SoundFrontEnd::~SoundFrontEnd() = default;

// [SECTION] sounds

void SoundFrontEnd::playMusic(const rt::Value& sound, double volume, bool looped, std::shared_ptr<FlxSoundGroup> group) {
    // Reusing the object keeps references to the music track valid from one song to the next; only
    // a destroyed track is replaced.
    if (!music || music->isDestroyed()) music = std::make_shared<FlxSound>();
    else music->stop();
    music->loadEmbedded(sound, looped);
    music->setVolume(volume);
    music->persist = true;
    music->setGroup(group ? group : defaultMusicGroup);
    music->play();
}

FlxSoundRef SoundFrontEnd::load(const rt::Value& sound, double volume, bool looped, std::shared_ptr<FlxSoundGroup> group,
                                bool autoDestroy, bool autoPlay, FlxSound::Callback onComplete) {
    RT_FAIL_IF(sound.isNull(), nullptr, "FlxG.sound.load needs a sound");
    auto s = std::make_shared<FlxSound>();
    s->loadEmbedded(sound, looped, autoDestroy, std::move(onComplete));
    s->setGroup(group ? group : defaultSoundGroup);
    s->setVolume(volume);
    // Listed before it starts, so a sound that is already playing can be reached by pause() and
    // destroySounds().
    list->add(s);
    if (autoPlay) s->play();
    return s;
}

FlxSoundRef SoundFrontEnd::play(const rt::Value& sound, double volume, bool looped, std::shared_ptr<FlxSoundGroup> group,
                                bool autoDestroy, FlxSound::Callback onComplete) {
    return load(sound, volume, looped, std::move(group), autoDestroy, true, std::move(onComplete));
}

void SoundFrontEnd::pause() {
    if (music) music->pause();
    // Loops over a copy of the members, so a call that changes the list cannot invalidate the
    // iteration.
    for (const auto& s : std::vector(list->members))
        if (s) s->pause();
}

void SoundFrontEnd::resume() {
    if (music) music->resume();
    for (const auto& s : std::vector(list->members))
        if (s) s->resume();
}

void SoundFrontEnd::destroySounds(bool forceDestroy) {
    // Without [forceDestroy] the music track is left alone, whatever its `persist` flag says.
    if (forceDestroy && music) {
        music->destroy();
        music = nullptr;
    }
    // The copy is needed because the loop removes sounds from the list it walks.
    for (const auto& s : std::vector(list->members)) {
        if (!s || (s->persist && !forceDestroy)) continue;
        s->destroy();
        list->remove(s, true);
    }
}

void SoundFrontEnd::forgetSounds() {
    destroySounds(true);
    list->clear();
}

// [SECTION] volume

void SoundFrontEnd::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    updateTransforms();
}

// Changes the sounds but not the save; toggleMuted() adds the saving. The volume is kept while
// muted, so unmuting brings back the old level.
void SoundFrontEnd::setMuted(bool muted) {
    muted_ = muted;
    updateTransforms();
}

void SoundFrontEnd::toggleMuted() {
    setMuted(!muted_);
    storeInSave();
}

// From 0.3 a step of 0.1 gives floor(4.5) / 10 = 0.4. From 1 it gives 1.1, which setVolume()
// clamps back to 1, and a step down from 0 is clamped to 0.
void SoundFrontEnd::changeVolume(double amount) {
    // Set directly rather than through setMuted(), since setVolume() below refreshes the sounds
    // once for both changes.
    muted_ = false;
    // Tenths, so that ten steps from 0 reach exactly 1 and the saved value reads cleanly.
    setVolume(std::floor((volume_ + amount) * 10 + 0.5) / 10);
    storeInSave();
}

void SoundFrontEnd::storeInSave() {
    const auto& save = FlxG::save;
    // Without an open save the change still applies to this run; it is just not stored.
    if (!save || !save->data) return;
    save->data->set("volume", rt::Value(volume_));
    save->data->set("mute", rt::Value(muted_));
    save->flush();
}

void SoundFrontEnd::updateTransforms() {
    if (music) music->updateTransform();
    // Walks the live member list, unlike pause() and resume(), so updateTransform() must not add
    // or remove sounds.
    for (const auto& s : list->members)
        if (s) s->updateTransform();
}

// [SECTION] device and frame

const std::shared_ptr<backend::AudioDevice>& SoundFrontEnd::device() {
    if (!device_) {
        auto* app = lime::Application::current();
        // The options choose the device and the clock apart; on a stepped clock the positions
        // (the song clock) follow the steps whatever the device.
        device_ = app ? backend::openAudioDevice(app->options.audio, app->options.clock)
                      : backend::openAudioDevice(lime::AudioBackend::Stepped);
    }
    return device_;
}

void SoundFrontEnd::setDevice(std::shared_ptr<backend::AudioDevice> device) {
    // The old sounds are destroyed while their device is still held. Passing null makes device()
    // open a new one on its next call.
    forgetSounds();
    device_ = std::move(device);
}

void SoundFrontEnd::init() {
    forgetSounds();
    volume_ = 1;
    muted_ = false;
    muteKeys = kMuteKeys;
    volumeUpKeys = kVolumeUpKeys;
    volumeDownKeys = kVolumeDownKeys;
    // A new game opens its own device, as its options ask.
    device_.reset();
    // Called for its effect: the device is opened now instead of at its first use.
    device();
    // Forgets the last frame seen, so the first update of the new game is not skipped when it
    // falls in the same application frame.
    lastApp_ = nullptr;
    // Looks FlxG::sound up on each call instead of capturing this object, so the hook follows a
    // replaced front end.
    FlxGame::soundUpdate = [](double elapsed) { FlxG::sound->update(elapsed); };
}

void SoundFrontEnd::update(double elapsed) {
    // Once per application frame, however many games are on the stage: the device's clock
    // must not run faster than the frames.
    if (auto* app = lime::Application::current()) {
        // Both application and frame number must match to skip, so another application that
        // happens to be at the same frame still gets its update. With no application running, each
        // call counts as a frame.
        if (app == lastApp_ && app->frameCount() == lastFrame_) return;
        lastApp_ = app;
        lastFrame_ = app->frameCount();
    }
    // One action per frame: mute wins over volume up, and volume up over volume down.
    if (FlxG::keys->anyJustPressed(muteKeys)) toggleMuted();
    else if (FlxG::keys->anyJustPressed(volumeUpKeys)) changeVolume(kVolumeStep);
    else if (FlxG::keys->anyJustPressed(volumeDownKeys)) changeVolume(-kVolumeStep);
    if (device_) device_->update(elapsed);
    // Checked after the device update, because an end callback delivered there may have destroyed
    // the music.
    if (music && music->isDestroyed()) music = nullptr;
    if (music && music->exists && music->active) music->update(elapsed);
    list->update(elapsed);
    // Comes last, so sounds destroyed during this frame's updates leave the list in the same
    // frame.
    for (const auto& s : std::vector(list->members))
        if (s && s->isDestroyed()) list->remove(s, true);
}

void SoundFrontEnd::onStateSwitch() { destroySounds(false); }

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// `list` and the default groups have getters only: scripts can work on these objects but not
// replace them, while `music` can be assigned. The script method "destroy" runs destroySounds(),
// so it destroys sounds and not this front end.
void SoundFrontEnd::reflect(rt::ClassBuilder<SoundFrontEnd>& c) {
    c.property("music", [](SoundFrontEnd& f) { return f.music; },
               [](SoundFrontEnd& f, const FlxSoundRef& m) { f.music = m; })
        .property("list", [](SoundFrontEnd& f) { return f.list; })
        .property("defaultMusicGroup", [](SoundFrontEnd& f) { return f.defaultMusicGroup; })
        .property("defaultSoundGroup", [](SoundFrontEnd& f) { return f.defaultSoundGroup; })
        .field("muteKeys", &SoundFrontEnd::muteKeys)
        .field("volumeUpKeys", &SoundFrontEnd::volumeUpKeys)
        .field("volumeDownKeys", &SoundFrontEnd::volumeDownKeys)
        .property("volume", &SoundFrontEnd::getVolume, &SoundFrontEnd::setVolume)
        .property("muted", &SoundFrontEnd::getMuted, &SoundFrontEnd::setMuted)
        .method("playMusic", &SoundFrontEnd::playMusic, rt::defaults(1.0, true, rt::Value()))
        .method("load", &SoundFrontEnd::load,
                rt::defaults(rt::Value(), 1.0, false, rt::Value(), false, false, rt::Value()))
        .method("play", &SoundFrontEnd::play, rt::defaults(1.0, false, rt::Value(), true, rt::Value()))
        .method("pause", &SoundFrontEnd::pause)
        .method("resume", &SoundFrontEnd::resume)
        .method("destroy", &SoundFrontEnd::destroySounds, rt::defaults(false))
        .method("toggleMuted", &SoundFrontEnd::toggleMuted)
        .method("changeVolume", &SoundFrontEnd::changeVolume);
}

}  // namespace flixel
