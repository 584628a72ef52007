#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backend/headless/SteppedAudioDevice.h"

using namespace backend;

namespace {

// A mono sound of [ms] milliseconds at 1000 frames per second (one frame per millisecond).
std::shared_ptr<SoundData> soundOf(int ms) {
    return SoundData::fromPcm(std::vector<std::int16_t>(static_cast<std::size_t>(ms)), 1000, 1, "test");
}

}  // namespace

TEST(SteppedAudioDevice, PositionFollowsTheSteppedClockTimesThePitch) {
    struct Case {
        double pitch;
        double expectedMs;  // after 30 frames of 1/60 s
    };
    for (Case c : {Case{1, 500}, Case{2, 1000}, Case{0.5, 250}}) {
        SCOPED_TRACE(c.pitch);
        SteppedAudioDevice device;
        ASSERT_TRUE(device.openDevice());
        auto voice = device.createVoice(soundOf(4000));
        voice->setPitch(c.pitch);
        device.update(1.0 / 60);  // not playing yet: stays at 0
        EXPECT_EQ(voice->positionMs(), 0);
        voice->play();
        for (int i = 0; i < 30; ++i) device.update(1.0 / 60);
        EXPECT_NEAR(voice->positionMs(), c.expectedMs, 1e-9);
        voice->pause();
        device.update(1);
        EXPECT_NEAR(voice->positionMs(), c.expectedMs, 1e-9);
    }
}

TEST(SteppedAudioDevice, EndHaltsOrWrapsAndFiresTheEndCallbackInUpdate) {
    SteppedAudioDevice device;
    device.openDevice();
    auto once = device.createVoice(soundOf(1000));
    auto looped = device.createVoice(soundOf(1000));
    int onceEnds = 0, loopEnds = 0;
    once->setEndCallback([&] { ++onceEnds; });
    looped->setEndCallback([&] { ++loopEnds; });
    looped->setLooping(true);
    once->play();
    looped->play();
    device.update(0.75);
    EXPECT_EQ(onceEnds + loopEnds, 0);
    device.update(0.5);  // 1.25 s: the one-shot halts at its end, the loop wraps
    EXPECT_EQ(onceEnds, 1);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_DOUBLE_EQ(once->positionMs(), 1000);
    EXPECT_EQ(loopEnds, 1);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->positionMs(), 250, 1e-9);
    device.update(2);  // two more wraps in one long frame: one callback each
    EXPECT_EQ(loopEnds, 3);
    EXPECT_EQ(onceEnds, 1);
    once->play();  // at its end: plays again from the start
    EXPECT_DOUBLE_EQ(once->positionMs(), 0);
}

TEST(SteppedAudioDevice, SeekStopAndDroppedVoicesAreSafe) {
    SteppedAudioDevice device;
    device.openDevice();
    auto voice = device.createVoice(soundOf(1000));
    voice->seek(5000);
    EXPECT_DOUBLE_EQ(voice->positionMs(), 1000);
    voice->seek(-3);
    EXPECT_DOUBLE_EQ(voice->positionMs(), 0);
    voice->seek(400);
    voice->stop();
    EXPECT_DOUBLE_EQ(voice->positionMs(), 0);
    // An end callback that drops its own voice.
    std::shared_ptr<AudioVoice> held = device.createVoice(soundOf(100));
    held->setEndCallback([&] { held.reset(); });
    held->play();
    device.update(1);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(device.voiceCount(), 1u);
    EXPECT_EQ(device.createVoice(nullptr), nullptr);
}
