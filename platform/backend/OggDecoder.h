// OggDecoder: reads Ogg Vorbis from bytes in memory through libvorbisfile: the stream's rate,
// channels and length from its headers, interleaved signed 16-bit samples, and seeks by
// sample frame. The headless devices use it for lengths and waveforms; a streaming device
// can read from one decoder per voice.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/value/Result.h"

namespace backend {

// What the stream headers say.
struct OggInfo {
    int sampleRate = 0;        // frames per second
    int channels = 0;          // 1 to kMaxChannels
    std::int64_t frames = 0;   // total sample frames
};

class OggDecoder {
public:
    // Streams whose headers claim a rate or channel count outside these are refused.
    static constexpr long kMinSampleRate = 8000;
    static constexpr long kMaxSampleRate = 192000;
    static constexpr int kMaxChannels = 8;

    // Opens a decoder over [bytes], which must outlive it; an error names the reason (also a
    // rate or channel count out of the range above).
    static rt::Result<std::unique_ptr<OggDecoder>, std::string> open(std::span<const std::uint8_t> bytes);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    const OggInfo& info() const { return info_; }
    // Decodes up to [frames] frames into [out] (room for frames × channels samples); returns
    // the frames written, 0 at the end of the stream, -1 on a decode error.
    std::int64_t read(std::int16_t* out, std::int64_t frames);
    // Moves to sample frame [frame] (clamped to the stream); false when the stream cannot seek.
    bool seek(std::int64_t frame);

    // Every sample of [bytes], interleaved; [info] receives the headers when not null, with the
    // frames actually decoded rather than the length the headers claim.
    static rt::Result<std::vector<std::int16_t>, std::string> decodeAll(std::span<const std::uint8_t> bytes,
                                                                         OggInfo* info = nullptr);

private:
    struct State;
    explicit OggDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
    OggInfo info_;
};

}  // namespace backend
