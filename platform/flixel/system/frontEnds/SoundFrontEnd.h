// SoundFrontEnd (FlxG.sound): the sound device of the run, the single music track, the list of
// registered sounds, the global volume and mute with their keys. The frame loop calls update()
// once per frame (after the plugins): the volume keys are read, the device advances and
// delivers end callbacks, and every sound applies its gain. On a screen switch the listed
// sounds that do not persist are destroyed; the music track survives.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/lime/app/EngineOptions.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace backend {
class AudioDevice;
}

namespace flixel {

class FlxSoundGroup;

class SoundFrontEnd : public rt::Object {
    RT_CLASS(SoundFrontEnd, "flixel.system.frontEnds.SoundFrontEnd")
    SoundFrontEnd();
    ~SoundFrontEnd() override;

    // Step of the volume keys (volume is kept to tenths).
    static constexpr double kVolumeStep = 0.1;

    // The music track; null until playMusic (guard every use).
    FlxSoundRef music;
    // Sounds the front end updates, pauses and resumes (load and play add theirs).
    std::shared_ptr<FlxTypedGroup<FlxSound>> list;
    // Groups of the music track and of the sounds from load/play without a group.
    std::shared_ptr<FlxSoundGroup> defaultMusicGroup;
    std::shared_ptr<FlxSoundGroup> defaultSoundGroup;
    // Keys (FlxKey codes) that toggle mute and step the volume; empty lists disable them
    // (editors clear them while typing).
    std::vector<int> muteKeys;
    std::vector<int> volumeUpKeys;
    std::vector<int> volumeDownKeys;

    // Makes [sound] (an openfl.media.Sound or an asset id) the music track: the track object
    // is reused (a destroyed one is replaced), the previous sound stops, the new one plays at
    // [volume], looping when [looped], in [group] (default: defaultMusicGroup), persisting.
    void playMusic(const rt::Value& sound, double volume = 1, bool looped = true,
                   std::shared_ptr<FlxSoundGroup> group = nullptr);
    // A new sound of [sound] at [volume], added to list and to [group] (default:
    // defaultSoundGroup), playing when [autoPlay]. Null (one log line) when [sound] is null.
    FlxSoundRef load(const rt::Value& sound, double volume = 1, bool looped = false,
                     std::shared_ptr<FlxSoundGroup> group = nullptr, bool autoDestroy = false, bool autoPlay = false,
                     FlxSound::Callback onComplete = {});
    // load() that plays at once and by default destroys the sound when it ends.
    FlxSoundRef play(const rt::Value& sound, double volume = 1, bool looped = false,
                     std::shared_ptr<FlxSoundGroup> group = nullptr, bool autoDestroy = true,
                     FlxSound::Callback onComplete = {});
    // Pauses / resumes the music and every listed sound.
    void pause();
    void resume();
    // Destroys the listed sounds that do not persist; with [forceDestroy] every listed sound
    // and the music track too.
    void destroySounds(bool forceDestroy = false);

    // Global volume 0..1 (clamped); every sound follows at once.
    double getVolume() const { return volume_; }
    void setVolume(double volume);
    bool getMuted() const { return muted_; }
    void setMuted(bool muted);
    // What the mute key does: flips mute and stores "volume" and "mute" in FlxG.save.
    void toggleMuted();
    // What the volume keys do: unmutes, steps the volume by [amount] (kept to tenths) and
    // stores "volume" and "mute" in FlxG.save.
    void changeVolume(double amount);

    // The sound device; opened on first use as the running application's options ask
    // (stepped when there is none).
    const std::shared_ptr<backend::AudioDevice>& device();
    // Replaces the device (tests); sounds made on the old one are destroyed.
    void setDevice(std::shared_ptr<backend::AudioDevice> device);

    // Fresh sound globals for a new game (FlxG.init): a device opened from the options, no
    // music, an empty list, volume 1, unmuted, the default keys; hooks update() into the frame.
    void init();
    // One frame (the frame loop): keys, device, gains, and listed sounds that were destroyed
    // leave the list.
    void update(double elapsed);
    // A screen switch: destroySounds().
    void onStateSwitch();

private:
    void storeInSave();
    void updateTransforms();
    void forgetSounds();

    std::shared_ptr<backend::AudioDevice> device_;
    // The application frame of the last update (see update()).
    const void* lastApp_ = nullptr;
    int lastFrame_ = 0;
    double volume_ = 1;
    bool muted_ = false;
};

}  // namespace flixel
