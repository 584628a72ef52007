/*
 * Keeps weak references to the voices it hands out, so callers decide how long a voice lives. Both
 * stepping and closing lock each reference first, and dropped voices are cleared out at the next
 * advance.
 */
#include "platform/backend/headless/SteppedAudioDevice.h"

#include "platform/backend/headless/HeadlessVoice.h"

namespace backend {

bool SteppedAudioDevice::openDevice() {
    open_ = true;
    return true;
}

void SteppedAudioDevice::closeDevice() {
    for (const auto& weak : voices_)
        if (auto v = weak.lock()) v->stop();
    // A voice its owner still holds is no longer advanced after this, even if the device is opened
    // again.
    voices_.clear();
    open_ = false;
}

std::shared_ptr<AudioVoice> SteppedAudioDevice::createVoice(std::shared_ptr<SoundData> sound) {
    if (!sound) return nullptr;
    auto voice = std::make_shared<HeadlessVoice>(std::move(sound));
    voices_.push_back(voice);
    return voice;
}

void SteppedAudioDevice::update(double elapsedSeconds) { advanceVoices(elapsedSeconds); }

void SteppedAudioDevice::advanceVoices(double seconds) {
    std::erase_if(voices_, [](const auto& w) { return w.expired(); });
    // Hold the voices for the walk: a callback may drop one, or create new ones (those start
    // moving next update).
    std::vector<std::shared_ptr<HeadlessVoice>> live;
    live.reserve(voices_.size());
    for (const auto& weak : voices_)
        if (auto v = weak.lock()) live.push_back(std::move(v));
    for (const auto& v : live) v->fireEnd(v->advance(seconds));
}

std::size_t SteppedAudioDevice::voiceCount() const {
    std::size_t n = 0;
    // Expired entries linger until the next advance, so the list's size could be too high.
    for (const auto& w : voices_)
        if (!w.expired()) ++n;
    return n;
}

}  // namespace backend
