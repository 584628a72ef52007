#include "platform/backend/al/AlContext.h"

#include <algorithm>

namespace backend {

AlContext::AlContext(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    stereoAngles_ = alIsExtensionPresent("AL_EXT_STEREO_ANGLES") == AL_TRUE;
    // Sounds are placed by pan only: no distance attenuation.
    alDistanceModel(AL_NONE);
}

AlContext::~AlContext() {
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    buffers_.clear();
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
    const std::vector<std::int16_t>& pcm = sound->samples();
    const int channels = std::max(1, sound->channels());
    const auto frames = static_cast<std::int64_t>(pcm.size()) / channels;
    std::vector<std::int16_t> data = toAlSamples(pcm.data(), frames, channels);
    alBufferData(buffer, alFormatFor(channels), data.data(), static_cast<ALsizei>(data.size() * sizeof(std::int16_t)),
                 std::max(1, sound->sampleRate()));
    buffers_.emplace_back(sound, buffer);
    return buffer;
}

ALenum alFormatFor(int channels) { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

std::vector<std::int16_t> toAlSamples(const std::int16_t* in, std::int64_t frames, int channels) {
    if (channels <= 2) return std::vector<std::int16_t>(in, in + frames * std::max(1, channels));
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames * 2));
    for (std::int64_t f = 0; f < frames; ++f) {
        out[static_cast<std::size_t>(2 * f)] = in[f * channels];
        out[static_cast<std::size_t>(2 * f + 1)] = in[f * channels + 1];
    }
    return out;
}

}  // namespace backend
