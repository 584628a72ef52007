#include "platform/backend/AudioBackend.h"

#include "platform/backend/al/AlAudioDevice.h"
#include "platform/backend/headless/SilentAudioDevice.h"
#include "platform/backend/headless/SteppedAudioDevice.h"
#include "platform/backend/headless/SteppedClockAudioDevice.h"
#include "runtime/log/Log.h"

namespace backend {

std::shared_ptr<AudioDevice> openAudioDevice(AudioBackend which, ClockMode clock) {
    const bool stepped = clock == ClockMode::Stepped;
    std::shared_ptr<AudioDevice> device;
    // Nothing heard: on the stepped clock the silent device's wall clock gives way to the steps.
    if (which == AudioBackend::Silent && stepped) which = AudioBackend::Stepped;
    switch (which) {
        case AudioBackend::Stepped: device = std::make_shared<SteppedAudioDevice>(); break;
        case AudioBackend::Silent: device = std::make_shared<SilentAudioDevice>(); break;
        case AudioBackend::OpenAL: {
            auto al = std::make_shared<AlAudioDevice>();
            if (!al->openDevice()) {
                // That line said why; nothing more is logged, the run simply has no sound.
                if (stepped) device = std::make_shared<SteppedAudioDevice>();
                else device = std::make_shared<SilentAudioDevice>();
                break;
            }
            if (stepped) return std::make_shared<SteppedClockAudioDevice>(std::move(al));
            return al;
        }
    }
    device->openDevice();
    return device;
}

}  // namespace backend
