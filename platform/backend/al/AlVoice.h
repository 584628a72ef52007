// AlVoice: a voice of the OpenAL device, one AL source. Short sounds play from one shared,
// fully decoded buffer; long ones (music, vocals) stream: a small queue of buffers is decoded
// ahead from the sound's Ogg Vorbis bytes and refilled by the device's streaming thread.
// Positions are sample-accurate: the first queued frame plus the source's sample offset.
// End events are counted where they happen (the streaming thread) and delivered by the device
// on the game-loop thread.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/backend/AudioDevice.h"
#include "platform/backend/al/AlContext.h"

namespace backend {

class OggDecoder;

class AlVoice : public AudioVoice {
public:
    // Sounds up to this long play from one whole buffer; longer ones stream. Seconds.
    static constexpr double kStaticMaxSeconds = 10;
    // Streaming queue: buffers of this many frames each.
    static constexpr int kStreamBuffers = 6;
    static constexpr std::int64_t kChunkFrames = 4096;

    AlVoice(std::shared_ptr<AlContext> context, std::shared_ptr<SoundData> sound);
    ~AlVoice() override;

    void play() override;
    void pause() override;
    void stop() override;
    bool isPlaying() const override;
    void seek(double positionMs) override;
    double positionMs() const override;
    double lengthMs() const override { return sound_->lengthMs(); }
    void setVolume(double volume) override;
    double volume() const override;
    void setPitch(double rate) override;
    double pitch() const override;
    void setPan(double pan) override;
    double pan() const override;
    void setLooping(bool loop) override;
    bool isLooping() const override;
    void setEndCallback(std::function<void()> onEnd) override;
    const std::shared_ptr<SoundData>& sound() const override { return sound_; }
    bool isStreaming() const { return streaming_; }

    // The streaming thread's turn (context mutex held): refills the queue, counts ends, and
    // restarts a source that ran dry.
    void service();
    // Ends counted since the last call (context mutex held).
    std::int64_t takeEnds();
    // Calls the end callback [times] times (without the mutex; the callback may use the voice).
    void fireEnd(std::int64_t times);

private:
    struct Chunk {
        std::int64_t start = 0;   // first frame of the sound in this buffer
        std::int64_t frames = 0;
        bool endsStream = false;  // the buffer ends at the sound's last frame
        ALuint buffer = 0;
    };

    std::int64_t frames() const { return sound_->frameCount(); }
    ALint sourceState() const;
    std::int64_t positionFrames() const;
    // Streaming: empties the queue and queues buffers from [frame] on (the source is stopped).
    void restartStream(std::int64_t frame);
    // Streaming: decodes into free buffers and queues them.
    void fillQueue();
    void applyPan();

    std::shared_ptr<AlContext> context_;
    std::shared_ptr<SoundData> sound_;
    std::function<void()> onEnd_;
    bool streaming_ = false;
    ALuint source_ = 0;
    // Streaming state.
    std::array<ALuint, kStreamBuffers> buffers_{};
    std::vector<ALuint> free_;
    std::deque<Chunk> queued_;
    std::unique_ptr<OggDecoder> decoder_;
    std::int64_t decodeFrame_ = 0;  // next frame to decode
    std::vector<std::int16_t> scratch_;
    // The position while the source holds none (stopped static voice, drained stream).
    std::int64_t restFrame_ = 0;
    ALint lastOffset_ = 0;  // static looping voice: detects wraps
    std::int64_t pendingEnds_ = 0;
    bool endCounted_ = false;  // streaming: the end of this pass through the queue was counted
    bool playing_ = false;
    bool looping_ = false;
    double volume_ = 1;
    double pitch_ = 1;
    double pan_ = 0;
};

}  // namespace backend
