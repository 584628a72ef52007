// HeadlessVoice: a voice of the headless devices. It plays nothing; its position advances by
// the time its device is given, times its playback rate, and it ends, loops and calls back
// as a real voice would.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/backend/AudioDevice.h"

namespace backend {

class HeadlessVoice : public AudioVoice {
public:
    explicit HeadlessVoice(std::shared_ptr<SoundData> sound) : sound_(std::move(sound)) {}

    void play() override;
    void pause() override { playing_ = false; }
    void stop() override;
    bool isPlaying() const override { return playing_; }
    void seek(double positionMs) override;
    double positionMs() const override { return positionMs_; }
    double lengthMs() const override { return sound_ ? sound_->lengthMs() : 0; }
    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    void setPitch(double rate) override;
    double pitch() const override { return pitch_; }
    void setPan(double pan) override;
    double pan() const override { return pan_; }
    void setLooping(bool loop) override { looping_ = loop; }
    bool isLooping() const override { return looping_; }
    void setEndCallback(std::function<void()> onEnd) override { onEnd_ = std::move(onEnd); }
    const std::shared_ptr<SoundData>& sound() const override { return sound_; }

    // Moves the position on by [seconds] of device time; returns how many times the end was
    // reached (wraps of a looping voice, or 1 when a voice halted at its end).
    std::int64_t advance(double seconds);
    // Calls the end callback [times] times (stops early if the callback clears it).
    void fireEnd(std::int64_t times);

private:
    std::shared_ptr<SoundData> sound_;
    std::function<void()> onEnd_;
    double positionMs_ = 0;
    double volume_ = 1;
    double pitch_ = 1;
    double pan_ = 0;
    bool playing_ = false;
    bool looping_ = false;
};

}  // namespace backend
