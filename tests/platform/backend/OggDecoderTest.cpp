#include "platform/backend/OggDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/backend/SoundData.h"

using namespace backend;

namespace {

// tests/fixtures/audio/tone.ogg: 0.5 s of a 440 Hz sine, mono, 22050 Hz.
const std::string kTone = std::string(VELDOR_FIXTURES) + "/audio/tone.ogg";

}  // namespace

TEST(OggDecoder, ReadsLengthFromTheHeadersAndDecodesOnDemand) {
    auto loaded = SoundData::fromOggFile(kTone);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    const SoundData& sound = *loaded.value();
    EXPECT_EQ(sound.sampleRate(), 22050);
    EXPECT_EQ(sound.channels(), 1);
    EXPECT_EQ(sound.frameCount(), 11025);
    EXPECT_DOUBLE_EQ(sound.lengthMs(), 500);
    const auto& samples = sound.samples();
    ASSERT_EQ(samples.size(), 11025u);
    // A sine at a fair level, not silence.
    const auto peak = *std::max_element(samples.begin(), samples.end());
    EXPECT_GT(peak, 1000);
}

TEST(OggDecoder, RefusesWhatIsNotOggVorbis) {
    const std::vector<std::uint8_t> junk = {'O', 'g', 'g', 'S', 0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_FALSE(OggDecoder::open(junk).ok());
    EXPECT_FALSE(OggDecoder::open({}).ok());
    auto missing = SoundData::fromOggFile(std::string(VELDOR_FIXTURES) + "/audio/missing.ogg");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("missing.ogg"), std::string::npos);
}

TEST(OggDecoder, SeeksToAFrame) {
    auto bytes = SoundData::fromOggFile(kTone);
    ASSERT_TRUE(bytes.ok());
    auto opened = OggDecoder::open(bytes.value()->encoded());
    ASSERT_TRUE(opened.ok());
    OggDecoder& d = *opened.value();
    ASSERT_TRUE(d.seek(11000));
    std::vector<std::int16_t> out(100);
    EXPECT_EQ(d.read(out.data(), 100), 25);  // only 25 frames remain
    EXPECT_EQ(d.read(out.data(), 100), 0);
}

namespace {

// The Ogg page checksum (CRC-32, polynomial 0x04c11db7, not reflected, over the page with its
// checksum field zeroed).
std::uint32_t oggCrc(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= std::uint32_t{data[i]} << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// The pages of [bytes] as (offset, size).
std::vector<std::pair<std::size_t, std::size_t>> oggPages(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::pair<std::size_t, std::size_t>> pages;
    for (std::size_t at = 0; at + 27 <= bytes.size();) {
        const std::size_t segments = bytes[at + 26];
        std::size_t size = 27 + segments;
        for (std::size_t i = 0; i < segments; ++i) size += bytes[at + 27 + i];
        pages.emplace_back(at, size);
        at += size;
    }
    return pages;
}

void reseal(std::vector<std::uint8_t>& bytes, std::pair<std::size_t, std::size_t> page) {
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page.first + 22), 4, 0);
    const std::uint32_t crc = oggCrc(bytes.data() + page.first, page.second);
    for (int i = 0; i < 4; ++i) bytes[page.first + 22 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

// The tone with its headers claiming [rate] Hz, [channels] channels and [frames] frames.
std::vector<std::uint8_t> lyingTone(std::uint32_t rate, std::uint8_t channels, std::uint64_t frames) {
    auto bytes = SoundData::fromOggFile(kTone).value()->encoded();
    const auto pages = oggPages(bytes);
    // The identification header opens the first page: "\x01vorbis", version, channels, rate.
    const std::size_t id = pages.front().first + 27 + bytes[pages.front().first + 26];
    bytes[id + 11] = channels;
    for (int i = 0; i < 4; ++i) bytes[id + 12 + i] = static_cast<std::uint8_t>(rate >> (8 * i));
    reseal(bytes, pages.front());
    // The last page's granule position is the length the stream claims.
    for (int i = 0; i < 8; ++i) bytes[pages.back().first + 6 + i] = static_cast<std::uint8_t>(frames >> (8 * i));
    reseal(bytes, pages.back());
    return bytes;
}

}  // namespace

TEST(OggDecoder, HeadersThatLieAboutRateChannelsOrLengthCostOnlyWhatIsDecoded) {
    ASSERT_EQ(OggDecoder::open(lyingTone(22050, 1, 11025)).value()->info().frames, 11025);  // the crafting is sound
    struct Case {
        std::uint32_t rate;
        std::uint8_t channels;
        std::uint64_t frames;
        bool opens;
    };
    const Case cases[] = {
        {2000000000u, 1, 11025, false},  // 2e9 Hz
        {7999, 1, 11025, false},
        {192001, 1, 11025, false},
        {22050, 9, 11025, false},
        {8000, 1, 11025, true},
        {192000, 1, 11025, true},
        {22050, 1, 300000000, true},          // 300,000,000 frames claimed
        {22050, 1, std::uint64_t{1} << 62, true},  // 2^62 frames claimed
    };
    for (const Case& c : cases) {
        const auto bytes = lyingTone(c.rate, c.channels, c.frames);
        auto opened = OggDecoder::open(bytes);
        ASSERT_EQ(opened.ok(), c.opens) << c.rate << " Hz, " << int{c.channels} << " channels";
        if (!c.opens) {
            EXPECT_NE(opened.error().find("refused"), std::string::npos) << opened.error();
            continue;
        }
        OggInfo info;
        auto samples = OggDecoder::decodeAll(bytes, &info);
        ASSERT_TRUE(samples.ok()) << c.frames;
        EXPECT_LE(samples.value().size(), 12000u) << c.frames;  // the tone, with its last packet untrimmed
        EXPECT_GT(samples.value().size(), 10000u) << c.frames;
        EXPECT_EQ(info.frames, static_cast<std::int64_t>(samples.value().size()));
        EXPECT_LE(samples.value().capacity(), 12000u) << "sized by what was decoded";
        // A read asking for the claimed length is safe too.
        std::vector<std::int16_t> out(64);
        EXPECT_EQ(opened.value()->read(out.data(), 64), 64);
    }
}
