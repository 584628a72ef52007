// Gameplay frame cost: a dense generated chart (both sides on all four lanes, 16th notes at
// 180 BPM for 3 minutes, every fourth note held for a beat) played headless on the stepped clock
// at 60 frames per second from the run folder's built-in content. Prints the time to turn the
// chart into notes, and the mean and 99th-percentile cost of a frame (update + draw commands).
// Run by hand from build/run: ../bench/bench_gameplay [seconds of play, default 60].
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/lime/utils/Assets.h"
#include "source/Conductor.h"
#include "source/ManifestResources.h"
#include "source/Paths.h"
#include "source/GameClasses.h"
#include "source/Note.h"
#include "source/PlayState.h"

namespace {

rt::MapRef denseChart() {
    const double bpm = 180, step = 60000 / bpm / 4;
    const int sections = static_cast<int>(180000 / (step * 16));
    auto notes = std::make_shared<rt::Array>();
    for (int s = 0; s < sections; ++s) {
        auto list = std::make_shared<rt::Array>();
        for (int i = 0; i < 16; ++i) {
            const double time = (s * 16 + i) * step;
            const int lane = (i * 3 + s) % 8;
            list->push_back(rt::Value::array({time, lane, i % 4 == 0 ? step * 4 : 0.0}));
        }
        auto section = std::make_shared<rt::ValueMap>();
        section->set("sectionNotes", list);
        section->set("mustHitSection", s % 2 == 0);
        section->set("sectionBeats", 4);
        notes->push_back(section);
    }
    auto song = std::make_shared<rt::ValueMap>();
    song->set("song", "tutorial");
    song->set("bpm", bpm);
    song->set("speed", 2.5);
    song->set("needsVoices", true);
    song->set("notes", notes);
    song->set("events", rt::Value::array({}));
    song->set("player1", "bf");
    song->set("player2", "dad");
    song->set("gfVersion", "gf");
    song->set("stage", "stage");
    return song;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    platform::registerClasses();
    registerGameClasses();
    flixel::GameHost host;
    ManifestResources::init(rt::Value());
    for (const char* library : {"default", "shared", "songs"}) lime::Assets::loadLibrary(library);
    Paths::setCurrentLevel("shared");

    // The chart alone, on a screen that is not shown.
    PlayState::SONG = denseChart();
    {
        auto probe = std::make_shared<PlayState>();
        probe->generatedMusic = false;
        auto t0 = std::chrono::steady_clock::now();
        PlayState::instance = probe;
        probe->generateSong("tutorial");
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        fmt::print("chart to notes: {} notes and pieces in {:.1f} ms\n", probe->unspawnNotes.size(), ms);
    }

    flixel::FlxTransitionableState::skipNextTransOut = true;
    flixel::FlxG::switchState(std::make_shared<PlayState>());
    host.step();
    std::vector<double> ms;
    const int frames = seconds * 60;
    ms.reserve(static_cast<std::size_t>(frames));
    for (int f = 0; f < frames; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        host.step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    double mean = 0;
    for (double v : ms) mean += v;
    mean /= frames;
    std::sort(ms.begin(), ms.end());
    fmt::print("gameplay: {} frames at 60 fps: mean {:.3f} ms, p99 {:.3f} ms, song at {:.0f} ms, {} quads\n", frames,
               mean, ms[static_cast<std::size_t>(frames * 99 / 100)], Conductor::songPosition, host.stats().quads);
    return 0;
}
