#include "platform/backend/headless/SteppedClockAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/headless/HeadlessVoice.h"

namespace backend {

// A stepped voice (position, ends, loops) with the heard voice that plays its sound. Every
// command goes to both; the end callback only to the stepped one, so ends come on the stepped
// clock.
class SteppedClockVoice : public HeadlessVoice {
public:
    SteppedClockVoice(std::shared_ptr<SoundData> sound, std::shared_ptr<AudioVoice> heard)
        : HeadlessVoice(std::move(sound)), heard_(std::move(heard)) {}

    void play() override {
        HeadlessVoice::play();
        if (!heard_) return;
        heard_->seek(positionMs());
        heard_->play();
    }
    void pause() override {
        HeadlessVoice::pause();
        if (heard_) heard_->pause();
    }
    void stop() override {
        HeadlessVoice::stop();
        if (heard_) heard_->stop();
    }
    void seek(double positionMs) override {
        HeadlessVoice::seek(positionMs);
        if (heard_) heard_->seek(this->positionMs());
    }
    void setVolume(double volume) override {
        HeadlessVoice::setVolume(volume);
        if (heard_) heard_->setVolume(volume);
    }
    void setPitch(double rate) override {
        HeadlessVoice::setPitch(rate);
        if (heard_) heard_->setPitch(rate);
    }
    void setPan(double pan) override {
        HeadlessVoice::setPan(pan);
        if (heard_) heard_->setPan(pan);
    }
    void setLooping(bool loop) override {
        HeadlessVoice::setLooping(loop);
        if (heard_) heard_->setLooping(loop);
    }

    // After the stepped voice moved: a halted stepped voice halts the sound; a playing sound
    // more than kResyncMs away from the stepped position (around the loop for a looping voice)
    // is moved to it. A sound that already reached its end is left there.
    void follow() {
        if (!heard_) return;
        if (!isPlaying()) {
            if (heard_->isPlaying()) heard_->pause();
            return;
        }
        if (!heard_->isPlaying()) return;
        double gap = std::abs(heard_->positionMs() - positionMs());
        if (isLooping() && lengthMs() > 0) {
            gap = std::fmod(gap, lengthMs());
            gap = std::min(gap, lengthMs() - gap);
        }
        if (gap > SteppedClockAudioDevice::kResyncMs) heard_->seek(positionMs());
    }

private:
    std::shared_ptr<AudioVoice> heard_;
};

SteppedClockAudioDevice::SteppedClockAudioDevice(std::shared_ptr<AudioDevice> heard) : heard_(std::move(heard)) {
    openDevice();
}

void SteppedClockAudioDevice::closeDevice() {
    SteppedAudioDevice::closeDevice();
    pairs_.clear();
    if (heard_) heard_->closeDevice();
}

rt::Result<std::shared_ptr<SoundData>, std::string> SteppedClockAudioDevice::loadSound(
    std::vector<std::uint8_t> oggBytes, std::string name) {
    return heard_->loadSound(std::move(oggBytes), std::move(name));
}

rt::Result<std::shared_ptr<SoundData>, std::string> SteppedClockAudioDevice::loadSoundFile(const std::string& path) {
    return heard_->loadSoundFile(path);
}

std::shared_ptr<AudioVoice> SteppedClockAudioDevice::createVoice(std::shared_ptr<SoundData> sound) {
    if (!sound) return nullptr;
    auto voice = std::make_shared<SteppedClockVoice>(sound, heard_->createVoice(sound));
    track(voice);
    pairs_.push_back(voice);
    return voice;
}

void SteppedClockAudioDevice::update(double elapsedSeconds) {
    heard_->update(elapsedSeconds);
    advanceVoices(elapsedSeconds);
    std::erase_if(pairs_, [](const auto& w) { return w.expired(); });
    for (const auto& weak : pairs_)
        if (auto v = weak.lock()) v->follow();
}

}  // namespace backend
