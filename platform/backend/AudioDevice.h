// AudioDevice: the sound-device interface under FlxSound and the music track. A device is
// opened once, plays voices of loaded sounds (SoundData) and is updated once per frame by the
// frame loop, which is where end callbacks fire (always on the game-loop thread).
// Implementations: headless/SteppedAudioDevice (positions follow the stepped clock exactly),
// headless/SilentAudioDevice (positions follow the wall clock; used when no device opens),
// and the OpenAL device.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/SoundData.h"
#include "runtime/value/Result.h"

namespace backend {

// One playing instance of a sound, with its own position, volume, rate, pan and loop flag.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    // Starts, or resumes at the current position; at the end of a non-looping sound, restarts.
    virtual void play() = 0;
    // Halts, keeping the position.
    virtual void pause() = 0;
    // Halts and rewinds to 0.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // Moves to [positionMs], clamped to 0..lengthMs().
    virtual void seek(double positionMs) = 0;
    // Position in milliseconds (sample-accurate on a real device).
    virtual double positionMs() const = 0;
    // Length of the sound in milliseconds.
    virtual double lengthMs() const = 0;
    // Gain, 0..1 (clamped).
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    // Playback rate: 1 normal, 2 twice as fast and an octave up; clamped to 0..8.
    virtual void setPitch(double rate) = 0;
    virtual double pitch() const = 0;
    // Stereo position, -1 (left) .. 1 (right); clamped.
    virtual void setPan(double pan) = 0;
    virtual double pan() const = 0;
    // A looping voice wraps to 0 at its end and keeps playing.
    virtual void setLooping(bool loop) = 0;
    virtual bool isLooping() const = 0;
    // Called from AudioDevice::update when playback reaches the end: once per wrap for a
    // looping voice, once (after halting at the end) otherwise. The callback may stop, seek or
    // drop the voice.
    virtual void setEndCallback(std::function<void()> onEnd) = 0;
    // The sound this voice plays.
    virtual const std::shared_ptr<SoundData>& sound() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Opens the device; false (with one log line) when it cannot.
    virtual bool openDevice() = 0;
    // Stops every voice and closes the device.
    virtual void closeDevice() = 0;
    virtual bool isOpen() const = 0;
    // "stepped", "silent", "openal" or "openal-stepped" (heard through OpenAL, on the stepped clock).
    virtual std::string_view name() const = 0;

    // A sound from Ogg Vorbis bytes or a file; devices may keep decoded buffers of their own.
    virtual rt::Result<std::shared_ptr<SoundData>, std::string> loadSound(std::vector<std::uint8_t> oggBytes,
                                                                           std::string name) {
        return SoundData::fromOgg(std::move(oggBytes), std::move(name));
    }
    virtual rt::Result<std::shared_ptr<SoundData>, std::string> loadSoundFile(const std::string& path) {
        return SoundData::fromOggFile(path);
    }

    // A stopped voice at position 0 playing [sound]; null when [sound] is null. The device
    // does not keep voices alive: dropping the last reference stops it.
    virtual std::shared_ptr<AudioVoice> createVoice(std::shared_ptr<SoundData> sound) = 0;

    // Called once per frame by the frame loop with the frame's [elapsedSeconds] (the stepped
    // clock's step): advances positions where the device keeps its own clock and fires end
    // callbacks.
    virtual void update(double elapsedSeconds) = 0;
};

}  // namespace backend
