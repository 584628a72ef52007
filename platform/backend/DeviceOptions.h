// DeviceOptions: the device choices of one run: which window and sound devices open, the clock
// the frames run on, an input replay and the screenshots to write. The engine's options record
// (lime::EngineOptions) extends it with the rest of a run's set-up.
#pragma once

#include <string>
#include <vector>

namespace backend {

enum class VideoBackend { Window, None };
enum class AudioBackend { OpenAL, Silent, Stepped };
enum class ClockMode { Real, Stepped };

// One screenshot request: write the game surface of [frame] (1-based) to [file] as PNG.
struct ScreenshotRequest {
    int frame = 0;
    std::string file;
};

struct DeviceOptions {
    VideoBackend video = VideoBackend::Window;
    AudioBackend audio = AudioBackend::OpenAL;
    ClockMode clock = ClockMode::Real;
    // Path of an input replay file (see headless/InputReplay.h); empty means none.
    std::string inputReplay;
    std::vector<ScreenshotRequest> screenshots;
};

}  // namespace backend
