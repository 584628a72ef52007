// Memory and time per note: the gameplay screen built headless on the stepped clock over a
// generated chart of 100,000 tap notes (both sides, all eight lanes on every 16th at 180 BPM, no
// sustains) and over the built-in tutorial chart. For each: the heap the chart record holds, the
// heap the screen adds over it (glibc's count of bytes in use, arena and mapped blocks), the wall
// time of the frame that builds the screen and the mean cost of the next 600 frames of play. Prints
// the screen's heap per note beyond the built-in chart's ((big − built-in) / (its notes −
// built-in's)) against the 2 KB goal, the time to build against the 1.5 s goal, and the peak
// resident size of the process.
// Run by hand from build/run: ../bench/bench_notes [notes, default 100000].
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchCharts.h"
#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/lime/utils/Assets.h"
#include "platform/openfl/display/DecodeWorkers.h"
#include "runtime/manifest/ManifestRules.h"
#include "source/gameplay/PlayState.h"
#include "source/input/PlayerSettings.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/GameClasses.h"
#include "source/shell/ManifestResources.h"
#include "source/shell/Paths.h"
#include "source/song/Song.h"

namespace {

// Bytes of heap in use.
double heapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

double peakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// [count] tap notes: eight a step (every lane of both sides) on 16ths at 180 BPM.
rt::MapRef bigChart(int count) {
    const double step = 60000.0 / 180 / 4;
    auto notes = std::make_shared<rt::Array>();
    int made = 0;
    for (int s = 0; made < count; ++s) {
        auto list = std::make_shared<rt::Array>();
        for (int i = 0; i < 16 && made < count; ++i)
            for (int lane = 0; lane < 8 && made < count; ++lane, ++made)
                list->push_back(rt::Value::array({2000 + (s * 16 + i) * step, lane, 0.0}));
        auto section = std::make_shared<rt::ValueMap>();
        section->set("sectionNotes", list);
        section->set("mustHitSection", s % 2 == 0);
        section->set("sectionBeats", 4);
        notes->push_back(section);
    }
    return bench::tutorialChart(notes, 180.0, 2.0);
}

struct Figures {
    std::size_t notes = 0;
    double recordBytes = 0, screenBytes = 0, buildMs = 0, frameMs = 0;
};

// Builds the gameplay screen over the chart [make] gives and plays 600 frames of it.
template <class Make>
Figures measure(flixel::GameHost& host, Make make) {
    Figures f;
    flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
    host.step();
    Paths::clearStoredMemory();
    Paths::clearUnusedMemory();
    // The decodes the last screen started are done (their buffers would be counted as the
    // record's, or go while it is made).
    openfl::DecodeWorkers::instance().awaitIdle();
    malloc_trim(0);
    const double h0 = heapBytes();
    PlayState::SONG = make();
    const double h1 = heapBytes();
    f.recordBytes = h1 - h0;
    flixel::FlxTransitionableState::skipNextTransOut = true;
    flixel::FlxG::switchState(std::make_shared<PlayState>());
    const auto t0 = std::chrono::steady_clock::now();
    host.step();
    f.buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // The screen's pictures are decoded, as they are once it plays.
    openfl::DecodeWorkers::instance().awaitIdle();
    f.screenBytes = heapBytes() - h1;
    if (auto screen = PlayState::instance) f.notes = screen->unspawnNotes.size() + screen->notes->members.size();
    const auto t1 = std::chrono::steady_clock::now();
    host.run(600);
    f.frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count() / 600;
    flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
    host.step();
    PlayState::SONG = nullptr;
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    platform::registerClasses();
    registerGameClasses();
    const std::string saves = "/tmp/veldor-bench-notes-" + std::to_string(::getpid());
    auto options = lime::EngineOptions::headless(60);
    options.saveRoot = saves;
    flixel::GameHost host(options);
    flixel::FlxG::save = std::make_shared<flixel::FlxSave>();
    flixel::FlxG::save->bind("tuneko");
    ClientPrefs::loadDefaultKeys();
    PlayerSettings::init();
    ManifestResources::init(rt::Value());
    for (std::string_view library : rt::manifest::kLibraries) lime::Assets::loadLibrary(library);
    ClientPrefs::gameplaySettings = std::make_shared<rt::ValueMap>();
    ClientPrefs::gameplaySettings->set("botplay", true);

    measure(host, [] { return Song::loadFromJson("tutorial", "tutorial"); });  // warms the caches
    const Figures small = measure(host, [] { return Song::loadFromJson("tutorial", "tutorial"); });
    const double smallPeak = peakMb();
    const Figures big = measure(host, [&] { return bigChart(count); });
    const double bigPeak = peakMb();

    const auto show = [](const char* label, const Figures& f) {
        fmt::print(
            "{}: {} notes; chart record {:.1f} MB; screen {:.1f} MB over it; built in {:.0f} ms; "
            "frames of play {:.3f} ms\n",
            label, f.notes, f.recordBytes / 1e6, f.screenBytes / 1e6, f.buildMs, f.frameMs);
    };
    show("built-in tutorial chart", small);
    show("generated chart", big);
    const double perNote = (big.screenBytes - small.screenBytes) / static_cast<double>(big.notes - small.notes);
    fmt::print(
        "per note beyond the chart record: {:.0f} bytes, against the 2 KB goal {:.2f}x; record {:.0f} bytes a "
        "note\n",
        perNote, perNote / 2048, big.recordBytes / static_cast<double>(big.notes));
    fmt::print(
        "building the screen: {:.2f} s against the 1.5 s goal {:.2f}x ({:.1f}x the built-in chart's); frames "
        "{:.1f}x the built-in chart's\n",
        big.buildMs / 1000, big.buildMs / 1500, big.buildMs / small.buildMs, big.frameMs / small.frameMs);
    fmt::print("peak resident size: {:.0f} MB after the built-in chart, {:.0f} MB after the generated one\n", smallPeak,
               bigPeak);
    std::error_code ec;
    std::filesystem::remove_all(saves, ec);
    return 0;
}
