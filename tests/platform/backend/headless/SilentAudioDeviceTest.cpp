#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backend/headless/SilentAudioDevice.h"

using namespace backend;

namespace {

// A mono sound of [ms] milliseconds at 1000 frames per second (one frame per millisecond).
std::shared_ptr<SoundData> soundOf(int ms) {
    return SoundData::fromPcm(std::vector<std::int16_t>(static_cast<std::size_t>(ms)), 1000, 1, "test");
}

}  // namespace

TEST(SilentAudioDevice, AdvancesWithItsClockNotTheFrameStep) {
    double now = 100;
    SilentAudioDevice device([&] { return now; });
    ASSERT_TRUE(device.openDevice());
    EXPECT_EQ(device.name(), "silent");
    auto voice = device.createVoice(soundOf(10000));
    voice->play();
    now += 0.25;
    device.update(1.0 / 60);
    EXPECT_NEAR(voice->positionMs(), 250, 1e-9);
    device.update(1.0 / 60);  // no wall time passed
    EXPECT_NEAR(voice->positionMs(), 250, 1e-9);
}
