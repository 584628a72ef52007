#include "platform/backend/SoundData.h"

#include "platform/backend/OggDecoder.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"

namespace backend {

SoundData::SoundData(std::string name, int sampleRate, int channels, std::int64_t frames)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), frames_(frames) {}

rt::Result<std::shared_ptr<SoundData>, std::string> SoundData::fromOgg(std::vector<std::uint8_t> bytes,
                                                                       std::string name) {
    auto decoder = OggDecoder::open(bytes);
    if (!decoder.ok()) return rt::fail("[" + name + "] " + decoder.error());
    const OggInfo info = decoder.value()->info();
    auto sound = std::make_shared<SoundData>(std::move(name), info.sampleRate, info.channels, info.frames);
    sound->encoded_ = std::move(bytes);
    return sound;
}

rt::Result<std::shared_ptr<SoundData>, std::string> SoundData::fromOggFile(const std::string& path) {
    auto bytes = rt::fs::readBytes(path, rt::fs::ReadKind::Sound);
    if (!bytes.ok()) return rt::fail("[" + path + "] " + bytes.error().reason);
    return fromOgg(std::move(bytes).value(), path);
}

std::shared_ptr<SoundData> SoundData::fromPcm(std::vector<std::int16_t> samples, int sampleRate, int channels,
                                              std::string name) {
    if (channels <= 0) channels = 1;
    const auto frames = static_cast<std::int64_t>(samples.size()) / channels;
    auto sound = std::make_shared<SoundData>(std::move(name), sampleRate, channels, frames);
    samples.resize(static_cast<std::size_t>(frames * channels));
    sound->samples_ = std::move(samples);
    return sound;
}

const std::vector<std::int16_t>& SoundData::samples() const {
    std::call_once(decodeOnce_, [this] {
        if (encoded_.empty()) return;
        auto decoded = OggDecoder::decodeAll(encoded_);
        if (!decoded.ok()) {
            RT_LOG("AUDIO: [{}] cannot decode: {}", name_, decoded.error());
            return;
        }
        samples_ = std::move(decoded).value();
    });
    return samples_;
}

}  // namespace backend
