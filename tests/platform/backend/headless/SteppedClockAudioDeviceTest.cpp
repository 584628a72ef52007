// The stepped-clock device: heard through another device, positioned by the stepped clock. The
// heard device here is the silent one on a test clock that runs three times as fast as the
// frames, as the sound does when frames are slow.
#include "platform/backend/headless/SteppedClockAudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/backend/AudioBackend.h"
#include "platform/backend/headless/SilentAudioDevice.h"

using namespace backend;

namespace {

// A mono sound of [ms] milliseconds at 1000 frames per second (one frame per millisecond).
std::shared_ptr<SoundData> soundOf(int ms) {
    return SoundData::fromPcm(std::vector<std::int16_t>(static_cast<std::size_t>(ms)), 1000, 1, "test");
}

// The silent device, keeping the last voice it made.
struct Recording : SilentAudioDevice {
    using SilentAudioDevice::SilentAudioDevice;
    std::shared_ptr<AudioVoice> last;
    std::shared_ptr<AudioVoice> createVoice(std::shared_ptr<SoundData> sound) override {
        last = SilentAudioDevice::createVoice(std::move(sound));
        return last;
    }
};

struct Rig {
    double now = 0;
    std::shared_ptr<Recording> heard = std::make_shared<Recording>([this] { return now; });
    std::shared_ptr<SteppedClockAudioDevice> device;
    Rig() {
        heard->openDevice();
        device = std::make_shared<SteppedClockAudioDevice>(heard);
    }
    // One frame of 1/60 s on the stepped clock while [wallSeconds] pass for the heard sound.
    void frame(double wallSeconds) {
        now += wallSeconds;
        device->update(1.0 / 60);
    }
};

}  // namespace

TEST(SteppedClockAudioDevice, PositionsAndEndsFollowTheStepsNotTheHeardSound) {
    Rig rig;
    EXPECT_TRUE(rig.device->isOpen());
    EXPECT_EQ(rig.device->name(), "openal-stepped");
    auto voice = rig.device->createVoice(soundOf(1000));
    int ends = 0;
    voice->setEndCallback([&] { ++ends; });
    voice->play();
    for (int i = 0; i < 30; ++i) rig.frame(3.0 / 60);
    EXPECT_NEAR(voice->positionMs(), 500, 1e-6) << "30 frames of 1/60 s, whatever the sound did";
    EXPECT_EQ(ends, 0) << "the heard sound passed its end, the stepped clock did not";
    for (int i = 0; i < 31; ++i) rig.frame(3.0 / 60);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(voice->isPlaying());
}

TEST(SteppedClockAudioDevice, TheHeardSoundFollowsTheSteppedPosition) {
    Rig rig;
    auto voice = rig.device->createVoice(soundOf(10000));
    ASSERT_TRUE(rig.heard->last) << "every voice has a heard twin";
    const auto& twin = rig.heard->last;
    voice->setVolume(0.5);
    voice->setPitch(1);
    voice->play();
    EXPECT_TRUE(twin->isPlaying());
    EXPECT_DOUBLE_EQ(twin->volume(), 0.5);
    // Slow frames: the heard sound runs ahead by 2/60 s a frame and is moved back to the
    // stepped position once the gap passes kResyncMs.
    int pulls = 0;
    for (int i = 0; i < 60; ++i) {
        const double before = twin->positionMs();
        rig.frame(3.0 / 60);
        EXPECT_NEAR(voice->positionMs(), (i + 1) * 1000.0 / 60, 1e-6);
        if (twin->positionMs() < before + 1) ++pulls;
        EXPECT_LE(twin->positionMs() - voice->positionMs(), SteppedClockAudioDevice::kResyncMs);
    }
    EXPECT_GT(pulls, 5);
    // Matching pace: left alone.
    voice->seek(2000);
    EXPECT_NEAR(twin->positionMs(), 2000, 1e-6);
    for (int i = 0; i < 10; ++i) rig.frame(1.0 / 60);
    EXPECT_NEAR(twin->positionMs(), voice->positionMs(), 1e-6);
    voice->pause();
    EXPECT_FALSE(twin->isPlaying());
    voice->stop();
    EXPECT_DOUBLE_EQ(twin->positionMs(), 0);
}

TEST(SteppedClockAudioDevice, TheSteppedClockChoosesTheDeviceForEveryBackend) {
    struct Case {
        AudioBackend audio;
        ClockMode clock;
        std::vector<std::string_view> names;  // the device may be one of these
    };
    const Case cases[] = {
        {AudioBackend::Stepped, ClockMode::Stepped, {"stepped"}},
        {AudioBackend::Silent, ClockMode::Stepped, {"stepped"}},
        {AudioBackend::OpenAL, ClockMode::Stepped, {"openal-stepped", "stepped"}},  // no sound card: stepped
        {AudioBackend::Silent, ClockMode::Real, {"silent"}},
        {AudioBackend::OpenAL, ClockMode::Real, {"openal", "silent"}},
    };
    for (const auto& c : cases) {
        auto device = openAudioDevice(c.audio, c.clock);
        ASSERT_TRUE(device);
        EXPECT_TRUE(device->isOpen());
        EXPECT_NE(std::find(c.names.begin(), c.names.end(), device->name()), c.names.end())
            << device->name() << " for audio " << static_cast<int>(c.audio) << " clock " << static_cast<int>(c.clock);
        device->closeDevice();
    }
}

// Through a real OpenAL device (OpenAL Soft's "null" output, which any machine has): positions
// come from the steps even though the device plays in real time.
TEST(SteppedClockAudioDevice, OpenAlOnTheSteppedClockGivesSteppedPositions) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    auto device = openAudioDevice(AudioBackend::OpenAL, ClockMode::Stepped);
    ::unsetenv("ALSOFT_DRIVERS");
    ASSERT_TRUE(device);
    if (device->name() != "openal-stepped") GTEST_SKIP() << "this OpenAL has no null output";
    auto voice = device->createVoice(soundOf(2000));
    ASSERT_TRUE(voice);
    int ends = 0;
    voice->setEndCallback([&] { ++ends; });
    voice->play();
    for (int i = 0; i < 30; ++i) device->update(1.0 / 60);
    EXPECT_NEAR(voice->positionMs(), 500, 1e-6);
    voice->seek(1900);
    for (int i = 0; i < 12; ++i) device->update(1.0 / 60);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(voice->isPlaying());
    device->closeDevice();
}
