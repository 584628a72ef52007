#include "platform/backend/AudioBackend.h"

#include "platform/backend/al/AlAudioDevice.h"
#include "platform/backend/headless/SilentAudioDevice.h"
#include "platform/backend/headless/SteppedAudioDevice.h"
#include "runtime/log/Log.h"

namespace backend {

std::shared_ptr<AudioDevice> openAudioDevice(AudioBackend which) {
    std::shared_ptr<AudioDevice> device;
    switch (which) {
        case AudioBackend::Stepped: device = std::make_shared<SteppedAudioDevice>(); break;
        case AudioBackend::Silent: device = std::make_shared<SilentAudioDevice>(); break;
        case AudioBackend::OpenAL: {
            auto al = std::make_shared<AlAudioDevice>();
            if (!al->openDevice()) {
                // That line said why; nothing more is logged, the run simply has no sound.
                device = std::make_shared<SilentAudioDevice>();
                break;
            }
            return al;
        }
    }
    device->openDevice();
    return device;
}

}  // namespace backend
