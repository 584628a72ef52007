/*
 * Builds sounds either from Ogg Vorbis bytes, whose samples stay encoded until asked for, or from
 * samples already decoded. fromOggFile reads the file and hands its bytes to fromOgg. samples()
 * decodes once and keeps the result, while readSamples lends out the kept samples or a decode of
 * its own. The kept_ flag tells readSamples which of the two applies.
 */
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
    // Whole frames only: 7 samples in 2 channels give 3 frames, and the resize to 6 drops the
    // leftover sample.
    const auto frames = static_cast<std::int64_t>(samples.size()) / channels;
    auto sound = std::make_shared<SoundData>(std::move(name), sampleRate, channels, frames);
    samples.resize(static_cast<std::size_t>(frames * channels));
    sound->samples_ = std::move(samples);
    sound->kept_.store(true, std::memory_order_release);
    return sound;
}

namespace {

// Every sample of [encoded], or none (with one log line naming [name]) when it does not decode.
std::vector<std::int16_t> decodeOrNone(const std::vector<std::uint8_t>& encoded, const std::string& name) {
    if (encoded.empty()) return {};
    auto decoded = OggDecoder::decodeAll(encoded);
    if (!decoded.ok()) {
        RT_LOG("AUDIO: [{}] cannot decode: {}", name, decoded.error());
        return {};
    }
    return std::move(decoded).value();
}

}  // namespace

const std::vector<std::int16_t>& SoundData::samples() const {
    std::call_once(decodeOnce_, [this] {
        // A sound from fromPcm has no encoded bytes, so its samples_ must be left alone here.
        if (!encoded_.empty()) samples_ = decodeOrNone(encoded_, name_);
        // Set after samples_ is filled: the release pairs with the acquire in keepsSamples(), so a
        // thread that sees true can read samples_ without the once_flag. It is set after a failed
        // decode too, so samples() does not try that stream again.
        kept_.store(true, std::memory_order_release);
    });
    return samples_;
}

void SoundData::readSamples(const std::function<void(std::span<const std::int16_t>)>& use) const {
    if (keepsSamples()) {
        use(samples_);
        return;
    }
    const std::vector<std::int16_t> once = decodeOrNone(encoded_, name_);
    use(once);
}

}  // namespace backend
