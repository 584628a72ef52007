// AlAudioDevice: the sound device over OpenAL Soft. Voices are AL sources (see AlVoice); a
// streaming thread keeps their buffer queues full and counts their ends, and update() hands the
// ends to their callbacks on the game-loop thread. openDevice() fails, with one log line, when
// no playback device can be opened (no sound card, no sound server).
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/AudioDevice.h"

namespace backend {

class AlContext;
class AlVoice;

class AlAudioDevice : public AudioDevice {
public:
    AlAudioDevice() = default;
    ~AlAudioDevice() override;

    bool openDevice() override;
    void closeDevice() override;
    bool isOpen() const override { return context_ != nullptr; }
    std::string_view name() const override { return "openal"; }
    std::shared_ptr<AudioVoice> createVoice(std::shared_ptr<SoundData> sound) override;
    // Delivers the end callbacks counted since the last update; [elapsedSeconds] is not used
    // (the sound card keeps the time).
    void update(double elapsedSeconds) override;

    // The context that the voices share (null while closed); it holds the whole-sound buffers.
    const std::shared_ptr<AlContext>& context() const { return context_; }
    // Why the last openDevice() failed (empty after a success).
    const std::string& openError() const { return openError_; }

private:
    void streamLoop();
    // Live voices (context mutex held); drops the expired ones from the list.
    std::vector<std::shared_ptr<AlVoice>> liveVoices();

    std::shared_ptr<AlContext> context_;
    std::vector<std::weak_ptr<AlVoice>> voices_;  // guarded by the context mutex
    std::thread streamer_;
    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    bool stopping_ = false;
    std::string openError_;
};

}  // namespace backend
