// SilentAudioDevice: the device used when no sound device can be opened. Nothing is heard,
// but voices advance with a wall clock (steady time between updates), so the song clock runs
// in real time as it would with sound.
#pragma once

#include <functional>

#include "platform/backend/headless/SteppedAudioDevice.h"

namespace backend {

class SilentAudioDevice : public SteppedAudioDevice {
public:
    // Seconds from an arbitrary origin, never going back.
    using Clock = std::function<double()>;

    // [clock] defaults to the steady system clock; tests pass their own.
    explicit SilentAudioDevice(Clock clock = {});

    bool openDevice() override;
    std::string_view name() const override { return "silent"; }
    // Ignores [elapsedSeconds]: voices move by the wall time since the previous update.
    void update(double elapsedSeconds) override;

private:
    Clock clock_;
    double last_ = 0;
};

}  // namespace backend
