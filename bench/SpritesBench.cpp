// Window frame rate: N animated sprites (default 10,000) with 64×64 frames cut from one atlas,
// each turning and moving, drawn in a window through the OpenGL renderer for F frames (default
// 300) with vsync off. The clock is stepped, so frames are never paced: the figure is how many
// whole frames (update, draw commands, GL rendering, present) run per second. Prints frames per
// second, the CPU time a frame takes on the main thread and in the whole process (the software
// rasteriser's threads included: on a busy machine the frame rate follows it), draw calls and
// quads per frame. With "shot FRAME FILE" after the counts it also writes
// frame FRAME of the window to FILE (PNG), to compare with the peer's picture (bench/peer/).
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/PlatformClasses.h"
#include "platform/backend/WindowBackend.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/graphics/FlxGraphic.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/openfl/display/BitmapData.h"

using namespace flixel;

namespace {

// CPU seconds used so far by [clock] (CLOCK_THREAD_CPUTIME_ID or CLOCK_PROCESS_CPUTIME_ID).
double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// An atlas of 8 frames of 64×64 in a row, each a ring of a different hue on a clear ground.
openfl::BitmapDataRef makeAtlas() {
    auto atlas = std::make_shared<openfl::BitmapData>(64 * 8, 64, true, 0);
    for (int f = 0; f < 8; ++f) {
        std::uint32_t colour = 0xFF000000u | (static_cast<std::uint32_t>(f * 32) << 16) | 0x60FFu;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                int dx = x - 32, dy = y - 32, d = dx * dx + dy * dy;
                if (d < 30 * 30 && d > 12 * 12) atlas->setPixel32(f * 64 + x, y, colour);
            }
    }
    return atlas;
}

}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    if (!backend::hasDisplay()) {
        fmt::print("bench_sprites needs a display: run it under xvfb-run -a\n");
        return 1;
    }
    platform::registerClasses();
    lime::EngineOptions options = lime::EngineOptions::headless(60);
    options.video = lime::VideoBackend::Window;
    if (argc > 5 && std::string(argv[3]) == "shot") options.screenshots.push_back({std::atoi(argv[4]), argv[5]});
    GameHost host(options);
    if (!host.app().window()) return 1;
    auto graphic = FlxGraphic::fromBitmapData(makeAtlas(), false, "bench-atlas");
    auto state = host.game().state();
    for (int i = 0; i < count; ++i) {
        auto s = std::make_shared<FlxSprite>((i * 37) % 1216, (i * 53) % 656);
        s->loadGraphic(rt::Value(graphic), true, 64, 64);
        s->animation->add("spin", {0, 1, 2, 3, 4, 5, 6, 7}, 24, true);
        s->animation->play("spin", true, false, i % 8);
        s->velocity->set((i % 7) * 10 - 30, (i % 5) * 10 - 20);
        s->angularVelocity = 45 + (i % 90);
        state->add(s);
    }
    host.step();  // first frame: texture upload and buffer set-up
    auto start = std::chrono::steady_clock::now();
    const double mainStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID), processStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    host.run(frames);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double mainMs = (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainStart) * 1000 / frames;
    const double processMs = (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart) * 1000 / frames;
    const auto& stats = host.stats();
    fmt::print(
        "sprites {}  frames {}  seconds {:.2f}  frames/s {:.1f}  main cpu ms/frame {:.2f}  "
        "cpu ms/frame {:.2f}  draw calls/frame {}  quads/frame {}\n",
        count, frames, seconds, frames / seconds, mainMs, processMs, stats.drawCalls, stats.quads);
    return 0;
}
