// FlxSound: one sound or music track as the game sees it, over a voice of the sound device.
// A new FlxSound is empty and takes every call harmlessly; loadEmbedded gives it a sound (an
// openfl.media.Sound or an asset id). Its gain is volume × its group's volume × FlxG.sound's
// volume (0 when muted). Ends arrive from the device on the game loop: a looped sound calls
// onComplete at every loop end and goes on; another one rewinds, stops, calls onComplete and,
// with autoDestroy, destroys itself. Fades are number tweens on the volume.
#pragma once

#include <functional>
#include <memory>

#include "platform/flixel/FlxBasic.h"
#include "runtime/value/Value.h"

namespace backend {
class AudioVoice;
class SoundData;
}  // namespace backend
namespace openfl {
class Sound;
}

namespace flixel {

class FlxSoundGroup;
class FlxTween;

class FlxSound : public FlxBasic {
    RT_CLASS(FlxSound, "flixel.sound.FlxSound")
    using Callback = std::function<void()>;
    // Called with the fade's tween when it ends.
    using FadeCallback = std::function<void(FlxTween& tween)>;

    FlxSound();
    ~FlxSound() override;

    // Loads [sound]: an openfl.media.Sound, or the id of a sound asset (loaded through the asset
    // cache). Anything else, or an id that does not load, leaves the sound empty (one log line).
    // A sound already loaded is stopped first. Returns this sound.
    std::shared_ptr<FlxSound> loadEmbedded(const rt::Value& sound, bool looped = false, bool autoDestroy = false,
                                           Callback onComplete = {});
    // The same with a loaded sound object (null: empty).
    std::shared_ptr<FlxSound> loadSound(std::shared_ptr<openfl::Sound> sound, bool looped = false,
                                        bool autoDestroy = false, Callback onComplete = {});

    // Starts at [startTime] ms; a paused sound resumes where it was instead, unless
    // [forceRestart]. A sound already playing keeps playing unless [forceRestart].
    std::shared_ptr<FlxSound> play(bool forceRestart = false, double startTime = 0);
    // Halts, keeping the position; play() or resume() goes on from it.
    std::shared_ptr<FlxSound> pause();
    std::shared_ptr<FlxSound> resume();
    // Halts and rewinds; with autoDestroy the sound is destroyed. onComplete is not called.
    std::shared_ptr<FlxSound> stop();
    // Fades the volume from [from] to [to] over [duration] seconds, starting the sound when it
    // is not playing and replacing a running fade.
    std::shared_ptr<FlxSound> fadeIn(double duration = 1, double from = 0, double to = 1, FadeCallback onComplete = {});
    // Fades the volume from its present value to [to] over [duration] seconds, replacing a
    // running fade. The sound keeps playing.
    std::shared_ptr<FlxSound> fadeOut(double duration = 1, double to = 0, FadeCallback onComplete = {});

    // Applies the gain (volume, group, global volume and mute).
    void update(double elapsed) override;
    // Stops, cancels the fade, leaves its group and lets the voice go.
    void destroy() override;

    // True while playing (false when empty, paused or stopped).
    bool getPlaying() const;
    // Position in milliseconds; writing seeks (clamped to 0..length), playing or not.
    double getTime() const;
    void setTime(double ms);
    // Length in milliseconds; 0 when empty.
    double getLength() const;
    // 0..1, clamped.
    double getVolume() const { return volume_; }
    void setVolume(double volume);
    // Playback rate: 1 normal, 2 twice as fast (and an octave up).
    double getPitch() const { return pitch_; }
    void setPitch(double rate);
    // Stereo position, -1 left .. 1 right (clamped).
    double getPan() const { return pan_; }
    void setPan(double pan);
    bool getLooped() const { return looped_; }
    void setLooped(bool looped);
    std::shared_ptr<FlxSoundGroup> getGroup() const { return group_.lock(); }
    // Joins [group] (leaving the previous one); null leaves.
    void setGroup(std::shared_ptr<FlxSoundGroup> group);
    // The gain the device plays at.
    double getActualVolume() const;
    // The loaded sound; null while empty.
    const std::shared_ptr<openfl::Sound>& getSound() const { return sound_; }
    // The loaded sound's data (format, samples for waveforms); null while empty.
    std::shared_ptr<backend::SoundData> getSoundData() const;
    // Sends the gain to the voice again (the global or group volume changed).
    void updateTransform();

    // Destroy itself after a natural end or a stop().
    bool autoDestroy = false;
    // Survives screen switches in FlxG.sound.list (the music track does).
    bool persist = false;
    // Called at each end (every loop end of a looped sound).
    Callback onComplete;
    // The running fade, if any; cancelling or clearing it is allowed.
    std::shared_ptr<FlxTween> fadeTween;

private:
    void onVoiceEnd();
    void unload();
    void startFade(double from, double to, double duration, FadeCallback onDone);
    std::shared_ptr<FlxSound> self();

    std::shared_ptr<backend::AudioVoice> voice_;
    std::shared_ptr<openfl::Sound> sound_;
    std::weak_ptr<FlxSoundGroup> group_;
    double volume_ = 1;
    double pitch_ = 1;
    double pan_ = 0;
    bool looped_ = false;
    bool paused_ = false;
};

using FlxSoundRef = std::shared_ptr<FlxSound>;

}  // namespace flixel
