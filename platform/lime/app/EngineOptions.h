// EngineOptions: how one run of the engine is set up. The command line fills it for people and
// scripts (lime/system/CommandLine), tests fill it directly. Video, audio and clock are chosen
// separately, so a window can run on a stepped clock for repeatable screenshots. The device
// choices (video, audio, clock, input replay, screenshots) are the backend's own record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/DeviceOptions.h"

namespace lime {

using VideoBackend = backend::VideoBackend;
using AudioBackend = backend::AudioBackend;
using ClockMode = backend::ClockMode;
using ScreenshotRequest = backend::ScreenshotRequest;

// A local date and time that replaces the system clock's (for repeatable date-dependent content).
struct LocalDateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
};

struct EngineOptions : backend::DeviceOptions {
    // Frames per second of the stepped clock; each frame then lasts exactly 1 / steppedFps s.
    int steppedFps = 60;
    // Root folder of the save slots; empty means the per-user data folder.
    std::string saveRoot;
    // Seed of the global random generator; none means seeded from the clock.
    std::optional<std::uint32_t> seed;
    // Fixed local date; none means the system clock.
    std::optional<LocalDateTime> date;
    // Number of frames after which the application exits with code 0; 0 means no limit.
    int frameLimit = 0;
    // Logs one line per screen switch and per overlay opened or closed.
    bool logScreens = false;
    // Window attribute overrides from "--window-<name> <value>", in command-line order.
    std::vector<std::pair<std::string, std::string>> windowOverrides;

    // The set-up tests use: no window, stepped audio, stepped clock at [fps].
    static EngineOptions headless(int fps = 60) {
        EngineOptions o;
        o.video = VideoBackend::None;
        o.audio = AudioBackend::Stepped;
        o.clock = ClockMode::Stepped;
        o.steppedFps = fps;
        return o;
    }
};

}  // namespace lime
