// AudioBackend: opens the sound device a run asks for. The one place that knows which sound
// devices exist: stepped (headless runs and tests), silent (real-time clock, nothing heard) and
// OpenAL. When the OpenAL device cannot open, the run goes on with the silent device after
// one log line, so the song clock still runs. On the stepped clock every position follows the
// steps: OpenAL is heard through the stepped-clock device, and no sound (silent, or OpenAL
// that cannot open) is the stepped device.
#pragma once

#include <memory>

#include "platform/backend/AudioDevice.h"
#include "platform/backend/DeviceOptions.h"

namespace backend {

// An open device of kind [which] for frames on [clock] (see above for the stepped clock; the
// silent device when OpenAL cannot open on the real clock).
std::shared_ptr<AudioDevice> openAudioDevice(AudioBackend which, ClockMode clock = ClockMode::Real);

}  // namespace backend
