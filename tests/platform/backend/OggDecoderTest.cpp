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
