// SteppedAudioDevice: the headless sound device for tests and stepped runs. Nothing is heard;
// each update(dt) moves every playing voice on by exactly dt seconds times its rate, so song
// positions follow the stepped clock frame by frame. End callbacks fire inside update().
#pragma once

#include <memory>
#include <vector>

#include "platform/backend/AudioDevice.h"

namespace backend {

class HeadlessVoice;

class SteppedAudioDevice : public AudioDevice {
public:
    SteppedAudioDevice() = default;

    bool openDevice() override;
    void closeDevice() override;
    bool isOpen() const override { return open_; }
    std::string_view name() const override { return "stepped"; }
    std::shared_ptr<AudioVoice> createVoice(std::shared_ptr<SoundData> sound) override;
    void update(double elapsedSeconds) override;

    // Voices alive (held by someone).
    std::size_t voiceCount() const;

protected:
    // Moves every playing voice on by [seconds] and fires their end callbacks.
    void advanceVoices(double seconds);
    // Adds [voice], made by a device built on this one, to the voices that advance.
    void track(const std::shared_ptr<HeadlessVoice>& voice) { voices_.push_back(voice); }

private:
    std::vector<std::weak_ptr<HeadlessVoice>> voices_;
    bool open_ = false;
};

}  // namespace backend
