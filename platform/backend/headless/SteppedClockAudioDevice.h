// SteppedClockAudioDevice: the sound device of a run that is heard (through OpenAL) while its
// frames run on the stepped clock (a window with --fps). Every voice is a pair: a stepped voice
// that gives the position, the ends and the loops, moved on by exactly the frame's step as on
// the stepped device, and a voice of the heard device that plays the sound. So the song clock,
// and with it a window replay or screenshot, does not depend on how fast the machine is. The
// heard voice follows the stepped one: it is moved back to the stepped position whenever the
// two drift more than kResyncMs apart (a slow frame lets the sound run ahead).
#pragma once

#include <memory>
#include <vector>

#include "platform/backend/headless/SteppedAudioDevice.h"

namespace backend {

class SteppedClockVoice;

class SteppedClockAudioDevice : public SteppedAudioDevice {
public:
    // Largest gap between the heard sound and the stepped position left alone, milliseconds.
    static constexpr double kResyncMs = 100;

    // [heard] is an open device (OpenAL); this device closes it when it closes.
    explicit SteppedClockAudioDevice(std::shared_ptr<AudioDevice> heard);

    void closeDevice() override;
    std::string_view name() const override { return "openal-stepped"; }
    rt::Result<std::shared_ptr<SoundData>, std::string> loadSound(std::vector<std::uint8_t> oggBytes,
                                                                  std::string name) override;
    rt::Result<std::shared_ptr<SoundData>, std::string> loadSoundFile(const std::string& path) override;
    std::shared_ptr<AudioVoice> createVoice(std::shared_ptr<SoundData> sound) override;
    // The heard device's frame, then the stepped positions by [elapsedSeconds], then each heard
    // voice brought in line with its stepped one.
    void update(double elapsedSeconds) override;

private:
    std::shared_ptr<AudioDevice> heard_;
    std::vector<std::weak_ptr<SteppedClockVoice>> pairs_;
};

}  // namespace backend
