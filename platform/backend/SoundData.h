// SoundData: one loaded sound, shared by every voice that plays it: its format and length, the
// encoded Ogg Vorbis bytes (a streaming device decodes from them) and, on demand, the whole
// sound as interleaved signed 16-bit samples (waveforms; kept resident once decoded). A device
// that copies the samples into a buffer of its own reads them through readSamples, which keeps
// nothing, so a played sound is not held decoded twice.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "runtime/value/Result.h"

namespace backend {

class SoundData {
public:
    // A sound from Ogg Vorbis [bytes]; the headers are read now, the samples on first use.
    // [name] labels log lines (usually the asset path).
    static rt::Result<std::shared_ptr<SoundData>, std::string> fromOgg(std::vector<std::uint8_t> bytes,
                                                                       std::string name);
    // A sound from the Ogg Vorbis file at [path] (relative to the working directory).
    static rt::Result<std::shared_ptr<SoundData>, std::string> fromOggFile(const std::string& path);
    // A sound from decoded interleaved samples.
    static std::shared_ptr<SoundData> fromPcm(std::vector<std::int16_t> samples, int sampleRate, int channels,
                                              std::string name);

    const std::string& name() const { return name_; }
    // Frames per second.
    int sampleRate() const { return sampleRate_; }
    // Interleaved channels per frame.
    int channels() const { return channels_; }
    // Total sample frames.
    std::int64_t frameCount() const { return frames_; }
    // Length in milliseconds.
    double lengthMs() const { return sampleRate_ > 0 ? static_cast<double>(frames_) * 1000.0 / sampleRate_ : 0; }
    // The Ogg Vorbis bytes (empty for sounds made from samples).
    const std::vector<std::uint8_t>& encoded() const { return encoded_; }
    // Every sample, interleaved signed 16-bit, about frameCount() × channels() values (what the
    // stream really holds when its headers claim more); decoded on the
    // first call (an undecodable stream gives what could be read) and kept.
    const std::vector<std::int16_t>& samples() const;
    // Calls [use] once with the samples that samples() gives: the kept ones when they are
    // already decoded, otherwise a decode made for this call and freed when [use] returns.
    void readSamples(const std::function<void(std::span<const std::int16_t>)>& use) const;
    // True once samples() has decoded and kept the samples.
    bool keepsSamples() const { return kept_.load(std::memory_order_acquire); }

    SoundData(std::string name, int sampleRate, int channels, std::int64_t frames);

private:
    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
    std::vector<std::uint8_t> encoded_;
    mutable std::once_flag decodeOnce_;
    mutable std::vector<std::int16_t> samples_;
    mutable std::atomic<bool> kept_{false};
};

}  // namespace backend
