// AudioBackend: opens the sound device a run asks for. The one place that knows which sound
// devices exist: stepped (headless runs and tests), silent (real-time clock, nothing heard) and
// OpenAL. When the OpenAL device cannot open, the run goes on with the silent device after
// one log line, so the song clock still runs.
#pragma once

#include <memory>

#include "platform/backend/AudioDevice.h"
#include "platform/backend/DeviceOptions.h"

namespace backend {

// An open device of kind [which] (the silent device when OpenAL cannot open).
std::shared_ptr<AudioDevice> openAudioDevice(AudioBackend which);

}  // namespace backend
