// Gameplay frame cost: a dense generated chart (both sides on all four lanes, 16th notes at
// 180 BPM for 3 minutes, every fourth note held for a beat) played headless on the stepped clock
// at 60 frames per second from the run folder's built-in content. Prints the time to turn the
// chart into notes; the mean and 99th-percentile cost of a frame (update + draw commands) with
// the player's notes left to pass (practice mode, so the misses cost no game over), and with bot
// play hitting them (judgement, score, pop-ups and splashes); and the cost of a key press from
// the lane lookup to its judgement (mean, 99th percentile and worst), pressed on every hittable
// note of the dense chart. Last, the whole song in bot play until its music ends (music as long as
// the chart, written at the start into a scratch mod folder under mods/ and removed at the end:
// bench/ScratchSong.h), over several rounds (medians, with the lowest and highest): how many
// times faster than real time it plays, the 99th-percentile frame against the 16.7 ms budget of a
// 60 fps frame, and the mean frame of the first tenth of the song against the last tenth (a song
// must not get dearer as it goes; the countdown is not part of the first, and the frame that ends
// the song, which saves the score, is shown on its own).
// Run by hand from build/run:
//   ../bench/bench_gameplay [seconds of play, default 60] [--song-only [rounds, default 5]]
// (the seconds may be left out: --song-only first or second).
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchCharts.h"
#include "bench/ScratchSong.h"
#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/lime/utils/Assets.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/ManifestResources.h"
#include "source/shell/Paths.h"
#include "source/shell/GameClasses.h"
#include "source/objects/Note.h"
#include "source/gameplay/PlayState.h"

namespace {

// The dense chart's length, and so its music's: the song's tenths are tenths of the chart.
constexpr double kChartMs = 180000;
constexpr double kMusicSeconds = kChartMs / 1000;

rt::MapRef denseChart() {
    const double bpm = 180, step = 60000 / bpm / 4;
    const int sections = static_cast<int>(kChartMs / (step * 16));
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
    return bench::tutorialChart(notes, bpm, 2.5);
}

}  // namespace

int main(int argc, char** argv) {
    // --song-only as the first or the second argument; the number after it is the rounds.
    const int flagAt = argc > 1 && std::string_view(argv[1]) == "--song-only"   ? 1
                       : argc > 2 && std::string_view(argv[2]) == "--song-only" ? 2
                                                                                : 0;
    const bool songOnly = flagAt > 0;
    const int seconds = argc > 1 && flagAt != 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const int songRounds = songOnly && argc > flagAt + 1 ? std::max(1, std::atoi(argv[flagAt + 1])) : 5;
    const bench::ScratchSong music("tutorial", kMusicSeconds);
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

    struct Figures {
        double mean, p99, worst;
    };
    const auto figures = [](std::vector<double> v) {
        if (v.empty()) return Figures{0, 0, 0};
        double mean = 0;
        for (double x : v) mean += x;
        mean /= static_cast<double>(v.size());
        std::sort(v.begin(), v.end());
        return Figures{mean, v[v.size() * 99 / 100], v.back()};
    };
    // Plays [seconds] of the dense chart on a fresh screen with the gameplay settings [mode] on;
    // with [press], every frame presses each lane that has a hittable note of the player's.
    const auto run = [&](const char* label, const char* mode, bool press) {
        ClientPrefs::gameplaySettings = std::make_shared<rt::ValueMap>();
        ClientPrefs::gameplaySettings->set(mode, true);
        // Controller mode counts every key-down as a press, so presses can be made directly.
        ClientPrefs::controllerMode = press;
        PlayState::SONG = denseChart();
        flixel::FlxTransitionableState::skipNextTransOut = true;
        flixel::FlxG::switchState(std::make_shared<PlayState>());
        host.step();
        auto screen = PlayState::instance;
        std::vector<double> ms, presses;
        const int frames = seconds * 60;
        ms.reserve(static_cast<std::size_t>(frames));
        for (int f = 0; f < frames; ++f) {
            auto t0 = std::chrono::steady_clock::now();
            host.step();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            if (!press || !screen) continue;
            for (int lane = 0; lane < 4; ++lane) {
                bool hittable = false;
                for (const auto& n : screen->notes->members)
                    hittable = hittable || (n && n->alive && n->mustPress && n->canBeHit && !n->wasGoodHit &&
                                            !n->isSustainNote && n->noteData == lane);
                if (!hittable) continue;
                const int key = screen->keysArray[static_cast<std::size_t>(lane)][0];
                auto p0 = std::chrono::steady_clock::now();
                screen->onKeyPress(key);
                presses.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - p0).count());
                screen->onKeyRelease(key);
            }
        }
        const Figures frame = figures(ms);
        fmt::print("{}: {} frames at 60 fps: mean {:.3f} ms, p99 {:.3f} ms, song at {:.0f} ms, {} quads, score {}, "
                   "combo {}, misses {}\n",
                   label, frames, frame.mean, frame.p99, Conductor::songPosition, host.stats().quads,
                   screen ? screen->songScore : 0, screen ? screen->combo : 0, screen ? screen->songMisses : 0);
        if (press) {
            const Figures p = figures(presses);
            fmt::print("key press to judgement: {} presses: mean {:.1f} us, p99 {:.1f} us, worst {:.1f} us\n",
                       presses.size(), p.mean, p.p99, p.worst);
        }
    };
    if (!songOnly) {
        run("gameplay, notes left to pass", "practice", false);
        run("gameplay, bot play with judgement and pop-ups", "botplay", false);
        run("gameplay, every hittable note pressed", "practice", true);
    }

    // The whole dense song in bot play, from its first frame until its music ends and the screen
    // leaves, [rounds] times.
    struct Song {
        std::size_t frames = 0;
        double songMs = 0, timesRealTime = 0, meanMs = 0, p99Ms = 0, firstTenthMs = 0, lastTenthMs = 0, endMs = 0;
        std::size_t members = 0, mostMembers = 0;
    };
    const auto playSong = [&]() {
        ClientPrefs::gameplaySettings = std::make_shared<rt::ValueMap>();
        ClientPrefs::gameplaySettings->set("botplay", true);
        ClientPrefs::controllerMode = false;
        PlayState::SONG = denseChart();
        flixel::FlxTransitionableState::skipNextTransOut = true;
        flixel::FlxG::switchState(std::make_shared<PlayState>());
        host.step();
        auto screen = PlayState::instance;
        Song out;
        std::vector<double> ms, songAt;
        // Frames of the song, by song position: the countdown before it, and the frame that ends
        // it (the score saved, the next screen chosen) with any after it, are kept out of the
        // tenths.
        std::vector<double> playMs, playAt;
        double wallMs = 0;
        while (screen && PlayState::instance == screen && ms.size() < 60 * 600) {
            const bool ending = screen->endingSong;
            auto t0 = std::chrono::steady_clock::now();
            host.step();
            const double frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (PlayState::instance != screen) break;  // the song ended in this frame
            wallMs += frameMs;
            ms.push_back(frameMs);
            songAt.push_back(Conductor::songPosition);
            if (ending || screen->endingSong) {
                out.endMs += frameMs;
            } else if (Conductor::songPosition >= 0) {
                playMs.push_back(frameMs);
                playAt.push_back(Conductor::songPosition);
            }
            out.members = screen->members.size();
            out.mostMembers = std::max(out.mostMembers, out.members);
        }
        out.frames = ms.size();
        out.songMs = std::max(1.0, songAt.empty() ? 0.0 : *std::max_element(songAt.begin(), songAt.end()));
        // The mean frame of each tenth of the song, by song position.
        std::vector<double> tenthSum(10, 0), tenthCount(10, 0);
        for (std::size_t i = 0; i < playMs.size(); ++i) {
            const auto tenth = static_cast<std::size_t>(std::clamp(static_cast<int>(playAt[i] / out.songMs * 10), 0, 9));
            tenthSum[tenth] += playMs[i];
            tenthCount[tenth] += 1;
        }
        const auto tenthMean = [&](std::size_t t) { return tenthCount[t] > 0 ? tenthSum[t] / tenthCount[t] : 0.0; };
        const Figures frame = figures(ms);
        out.timesRealTime = wallMs > 0 ? out.songMs / wallMs : 0.0;
        out.meanMs = frame.mean;
        out.p99Ms = frame.p99;
        out.firstTenthMs = tenthMean(0);
        out.lastTenthMs = tenthMean(9);
        return out;
    };
    std::vector<Song> songs;
    // The song's music comes from the scratch folder; the menu the song ends into picks its own.
    for (int r = 0; r < songRounds; ++r) {
        Paths::currentModDirectory = music.folder();
        songs.push_back(playSong());
    }
    Paths::currentModDirectory.clear();
    // The median of one figure over the rounds, with the lowest and highest.
    const auto spread = [&](double Song::*field) {
        std::vector<double> v;
        for (const Song& s : songs) v.push_back(s.*field);
        return fmt::format("{:.3f} ({:.3f}-{:.3f})", bench::median(v), *std::min_element(v.begin(), v.end()),
                           *std::max_element(v.begin(), v.end()));
    };
    std::vector<double> ratio, budget;
    for (const Song& s : songs) {
        ratio.push_back(s.firstTenthMs > 0 ? s.lastTenthMs / s.firstTenthMs : 0.0);
        budget.push_back(s.p99Ms / (1000.0 / 60) * 100);
    }
    const Song& last = songs.back();
    fmt::print("whole song, bot play, median of {} rounds (lowest-highest): {} frames ({:.0f} s of song), {} x real time, "
               "mean {} ms, p99 {} ms ({:.2f}% of the 16.7 ms budget), first tenth {} ms, last tenth {} ms "
               "(last/first {:.2f}), the song's end {} ms, screen members at the end {} (most {})\n",
               songRounds, last.frames, last.songMs / 1000, spread(&Song::timesRealTime), spread(&Song::meanMs),
               spread(&Song::p99Ms), bench::median(budget), spread(&Song::firstTenthMs), spread(&Song::lastTenthMs),
               bench::median(ratio), spread(&Song::endMs), last.members, last.mostMembers);
    return 0;
}
