/*
 * Owns the lifetime of the OpenAL device and context and keeps the cache of whole-sound buffers.
 * staticBuffer() first drops the entries of expired sounds, then looks for a match, and decodes
 * and uploads the sound when there is none. bufferPcm() is the one upload path, used both here and
 * for streamed chunks.
 */
#include "platform/backend/al/AlContext.h"

#include <algorithm>

namespace backend {

AlContext::AlContext(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    stereoAngles_ = alIsExtensionPresent("AL_EXT_STEREO_ANGLES") == AL_TRUE;
    // Sounds are placed by pan only: no distance attenuation.
    alDistanceModel(AL_NONE);
}

AlContext::~AlContext() {
    // Buffers go first, while the context is still there to delete them; the device can close only
    // after its context is destroyed.
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    buffers_.clear();
    // A context has to stop being current before it can be destroyed.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
}

ALuint AlContext::staticBuffer(const std::shared_ptr<SoundData>& sound) {
    // A buffer can only go once no source plays it; its sound expiring means no voice holds it.
    std::erase_if(buffers_, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        alDeleteBuffers(1, &entry.second);
        return true;
    });
    for (const auto& [weak, buffer] : buffers_)
        if (weak.lock() == sound) return buffer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const int channels = std::max(1, sound->channels());
    const int rate = std::max(1, sound->sampleRate());
    sound->readSamples([&](std::span<const std::int16_t> pcm) {
        bufferPcm(buffer, pcm.data(), static_cast<std::int64_t>(pcm.size()) / channels, channels, rate);
    });
    // The cache holds the sound weakly, so it never keeps one alive by itself.
    buffers_.emplace_back(sound, buffer);
    return buffer;
}

void bufferPcm(ALuint buffer, const std::int16_t* in, std::int64_t frames, int channels, int sampleRate) {
    channels = std::max(1, channels);
    const ALenum format = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    if (channels <= 2) {
        alBufferData(buffer, format, in, static_cast<ALsizei>(frames * channels * sizeof(std::int16_t)), sampleRate);
        return;
    }
    // Three or more channels: with 6 per frame, frame 2 takes in[12] and in[13] and writes out[4]
    // and out[5].
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames * 2));
    for (std::int64_t f = 0; f < frames; ++f) {
        out[static_cast<std::size_t>(2 * f)] = in[f * channels];
        out[static_cast<std::size_t>(2 * f + 1)] = in[f * channels + 1];
    }
    alBufferData(buffer, format, out.data(), static_cast<ALsizei>(out.size() * sizeof(std::int16_t)), sampleRate);
}

}  // namespace backend
