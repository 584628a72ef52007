// AlContext: the OpenAL device and context that the OpenAL sound device and all of its voices
// share. Voices hold it, so the context outlives every source made in it even after the sound
// device closes. One mutex guards every voice's state and the AL calls on it: the game loop and
// the streaming thread both take it.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/backend/SoundData.h"

namespace backend {

class AlContext {
public:
    AlContext(ALCdevice* device, ALCcontext* context);
    ~AlContext();
    AlContext(const AlContext&) = delete;
    AlContext& operator=(const AlContext&) = delete;

    // Guards voice state and AL calls on sources and buffers.
    std::mutex mutex;
    // True when stereo sources can be panned by their channel angles (AL_EXT_STEREO_ANGLES).
    bool hasStereoAngles() const { return stereoAngles_; }

    // The whole-sound AL buffer of [sound], uploaded on first use and shared by its voices
    // (call with [mutex] held). Buffers of sounds nobody holds any more are released here. The
    // buffer is the one decoded copy: the sound keeps no samples for it (see readSamples).
    ALuint staticBuffer(const std::shared_ptr<SoundData>& sound);

private:
    ALCdevice* device_;
    ALCcontext* context_;
    bool stereoAngles_ = false;
    std::vector<std::pair<std::weak_ptr<SoundData>, ALuint>> buffers_;
};

// Fills [buffer] with [frames] frames of [in] (interleaved signed 16-bit, [channels] per frame)
// at [sampleRate]: mono and stereo as they are (OpenAL copies them), more channels as their
// first two.
void bufferPcm(ALuint buffer, const std::int16_t* in, std::int64_t frames, int channels, int sampleRate);

}  // namespace backend
