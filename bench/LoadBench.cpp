// Loading a song: choosing the tutorial in free play until the gameplay screen's first frame, on
// the stepped clock at 60 frames per second from the run folder's built-in content, headless and
// (under a display) in a window through the OpenGL renderer. Each round starts from empty caches,
// as after the title screen: the graphic and sound caches are cleared, free play is shown and
// settles, and the song is chosen. The fade out of free play runs a fixed number of frames (its
// length in seconds is the fade's own); "building" is the wall time of the frame that makes the
// gameplay screen and draws its first picture. Rounds alternate between decoding the images on the
// main thread and on the decode threads; prints the median and spread of building for each, their
// ratio, the fade's frames, and building against the 0.25 s goal.
// Run by hand from build/run: ../bench/bench_load [rounds, default 5] (xvfb-run -a for the window).
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchCharts.h"
#include "platform/PlatformClasses.h"
#include "platform/backend/WindowBackend.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/lime/utils/Assets.h"
#include "platform/openfl/display/BitmapData.h"
#include "runtime/manifest/ManifestRules.h"
#include "source/gameplay/PlayState.h"
#include "source/input/PlayerSettings.h"
#include "source/menus/FreeplayState.h"
#include "source/menus/LoadingState.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/GameClasses.h"
#include "source/shell/ManifestResources.h"
#include "source/shell/Paths.h"
#include "source/song/Song.h"

namespace {

struct Round {
    double buildMs = 0;  // wall time of the frame that made the gameplay screen
    int fadeFrames = 0;  // frames from the choice to that frame
};

// One choice of the tutorial in free play, from empty caches.
Round chooseTutorial(flixel::GameHost& host) {
    Paths::clearStoredMemory();
    Paths::clearUnusedMemory();
    flixel::FlxTransitionableState::skipNextTransIn = true;
    flixel::FlxTransitionableState::skipNextTransOut = true;
    FreeplayState::reset();
    auto menu = std::make_shared<FreeplayState>();
    flixel::FlxG::switchState(menu);
    host.run(30);
    // What choosing the song does: its chart, then the loading screen's switch to the gameplay
    // screen (through free play's fade out).
    PlayState::SONG = Song::loadFromJson("tutorial", "tutorial");
    PlayState::isStoryMode = false;
    PlayState::storyDifficulty = 1;
    LoadingState::loadAndSwitchState(std::make_shared<PlayState>(), false);
    Round r;
    for (int f = 0; f < 600; ++f) {
        const auto t0 = std::chrono::steady_clock::now();
        host.step();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state())) {
            r.buildMs = ms;
            r.fadeFrames = f;
            break;
        }
    }
    // Back to an empty screen, so the next round's free play starts as this one did.
    flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
    host.step();
    return r;
}

void measure(const char* label, lime::EngineOptions options, int rounds) {
    flixel::GameHost host(options);
    flixel::FlxG::save = std::make_shared<flixel::FlxSave>();
    flixel::FlxG::save->bind("tuneko");
    ClientPrefs::loadDefaultKeys();
    PlayerSettings::init();
    ManifestResources::init(rt::Value());
    for (std::string_view library : rt::manifest::kLibraries) lime::Assets::loadLibrary(library);
    chooseTutorial(host);  // warms the file cache and the program's code
    // Rounds alternate between images decoded one after another on the main thread and images
    // decoded on the decode threads, so both see the same machine.
    std::vector<double> serial, background;
    int fade = 0;
    for (int i = 0; i < 2 * rounds; ++i) {
        const bool inBackground = i % 2 == 1;
        openfl::BitmapData::setBackgroundDecoding(inBackground);
        const Round r = chooseTutorial(host);
        (inBackground ? background : serial).push_back(r.buildMs);
        fade = r.fadeFrames;
    }
    openfl::BitmapData::setBackgroundDecoding(true);
    const double s = bench::median(serial), b = bench::median(background);
    auto spread = [](const std::vector<double>& v) {
        return fmt::format("{:.0f}-{:.0f}", *std::min_element(v.begin(), v.end()),
                           *std::max_element(v.begin(), v.end()));
    };
    fmt::print(
        "{}: building the gameplay screen {:.0f} ms with decode threads ({}), {:.0f} ms decoding on the main "
        "thread ({}); medians of {}; ratio {:.2f}x; against the 250 ms goal {:.2f}x; after a fade of {} frames\n",
        label, b, spread(background), s, spread(serial), rounds, b / s, b / 250.0, fade);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    platform::registerClasses();
    registerGameClasses();
    const std::string saves = "/tmp/veldor-bench-load-" + std::to_string(::getpid());
    auto options = lime::EngineOptions::headless(60);
    options.saveRoot = saves;
    measure("headless", options, rounds);
    if (backend::hasDisplay()) {
        options.video = lime::VideoBackend::Window;
        measure("window", options, rounds);
    } else {
        fmt::print("window: no display (run under xvfb-run -a)\n");
    }
    std::error_code ec;
    std::filesystem::remove_all(saves, ec);
    return 0;
}
