// The OpenAL device on OpenAL Soft's null output, which mixes in real time and plays to nowhere,
// so these run on machines without a sound card. Each waits for the mixer with a deadline and
// checks only what real-time mixing cannot make earlier (an end never comes before the sound's
// length has played).
#include "platform/backend/al/AlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/backend/al/AlContext.h"
#include "platform/backend/al/AlVoice.h"
#include "tests/platform/sound/ToneOgg.h"

using namespace backend;

namespace {

using Clock = std::chrono::steady_clock;

class AlDevice : public ::testing::Test {
protected:
    void SetUp() override {
        // Read when OpenAL Soft first opens a device in this process (ctest runs each test alone).
        setenv("ALSOFT_DRIVERS", "null", 1);
        if (!device_.openDevice()) GTEST_SKIP() << "no OpenAL output: " << device_.openError();
    }
    void TearDown() override { device_.closeDevice(); }

    std::shared_ptr<SoundData> tone(double seconds, int rate, int channels) {
        const auto frames = static_cast<std::int64_t>(seconds * rate);
        auto loaded = SoundData::fromOgg(soundtest::encodeTone(frames, rate, channels), "tone");
        EXPECT_TRUE(loaded.ok());
        return loaded.ok() ? std::move(loaded).value() : nullptr;
    }

    // Updates the device until [ends] end callbacks came or 10 s passed; the seconds it took.
    double playUntilEnds(AudioVoice& voice, int ends) {
        int seen = 0;
        voice.setEndCallback([&seen] { ++seen; });
        const auto start = Clock::now();
        voice.play();
        while (seen < ends && Clock::now() - start < std::chrono::seconds(10)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            device_.update(0);
        }
        voice.setEndCallback(nullptr);
        EXPECT_EQ(seen, ends);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    AlAudioDevice device_;
};

}  // namespace

TEST_F(AlDevice, ShortSoundIsUploadedWithoutKeepingItsSamples) {
    struct Case {
        int channels;
        bool decodedFirst;  // a waveform asked for the samples before the sound was played
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{4, false}, Case{2, true}}) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, decoded first " << c.decodedFirst);
        auto sound = tone(0.5, 22050, c.channels);
        ASSERT_NE(sound, nullptr);
        if (c.decodedFirst) {
            ASSERT_EQ(sound->samples().size(), 11025u * c.channels);
        }
        auto voice = device_.createVoice(sound);
        ASSERT_NE(voice, nullptr);
        EXPECT_FALSE(static_cast<AlVoice&>(*voice).isStreaming());
        EXPECT_EQ(sound->keepsSamples(), c.decodedFirst);
        ALint size = 0, channels = 0, rate = 0;
        {
            std::lock_guard<std::mutex> lock(device_.context()->mutex);
            const ALuint buffer = device_.context()->staticBuffer(sound);
            alGetBufferi(buffer, AL_SIZE, &size);
            alGetBufferi(buffer, AL_CHANNELS, &channels);
            alGetBufferi(buffer, AL_FREQUENCY, &rate);
        }
        // More than two channels play as their first two.
        const int played = std::min(c.channels, 2);
        EXPECT_EQ(size, 11025 * played * 2);
        EXPECT_EQ(channels, played);
        EXPECT_EQ(rate, 22050);
        // The waveform still gets every channel, decoded when it asks.
        EXPECT_EQ(sound->samples().size(), 11025u * c.channels);
        EXPECT_TRUE(sound->keepsSamples());
    }
}

TEST_F(AlDevice, ShortSoundPlaysItsLengthAndLoops) {
    auto sound = tone(0.3, 22050, 2);
    ASSERT_NE(sound, nullptr);
    auto voice = device_.createVoice(sound);
    ASSERT_NE(voice, nullptr);
    voice->seek(100);
    EXPECT_DOUBLE_EQ(voice->positionMs(), 100);
    EXPECT_GE(playUntilEnds(*voice, 1), 0.15);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_DOUBLE_EQ(voice->positionMs(), 300);
    voice->stop();
    voice->setLooping(true);
    EXPECT_GE(playUntilEnds(*voice, 2), 0.45);
    EXPECT_TRUE(voice->isPlaying());
    voice->stop();
}

TEST_F(AlDevice, LongSoundStreamsFromWhereItWasSought) {
    auto sound = tone(AlVoice::kStaticMaxSeconds + 0.5, 8000, 1);
    ASSERT_NE(sound, nullptr);
    auto voice = device_.createVoice(sound);
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(static_cast<AlVoice&>(*voice).isStreaming());
    EXPECT_FALSE(sound->keepsSamples());
    const double from = sound->lengthMs() - 400;
    voice->seek(from);
    EXPECT_DOUBLE_EQ(voice->positionMs(), from);
    EXPECT_GE(playUntilEnds(*voice, 1), 0.3);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_DOUBLE_EQ(voice->positionMs(), sound->lengthMs());
    // Played again from its end, it starts over.
    voice->play();
    EXPECT_LT(voice->positionMs(), 1000);
    voice->stop();
    EXPECT_FALSE(sound->keepsSamples());
}
