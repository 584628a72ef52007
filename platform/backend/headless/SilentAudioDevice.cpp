/*
 * Times the gap between updates on its own clock and passes it to advanceVoices; opening restarts
 * the measurement, so earlier time is not counted.
 */
#include "platform/backend/headless/SilentAudioDevice.h"

#include <chrono>

namespace backend {

SilentAudioDevice::SilentAudioDevice(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) {
        clock_ = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    }
    last_ = clock_();
}

bool SilentAudioDevice::openDevice() {
    last_ = clock_();
    return SteppedAudioDevice::openDevice();
}

void SilentAudioDevice::update(double) {
    const double now = clock_();
    // A reading behind the last one counts as zero.
    const double dt = now > last_ ? now - last_ : 0;
    last_ = now;
    advanceVoices(dt);
}

}  // namespace backend
