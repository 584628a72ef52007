// Chart editor cost: a generated chart of 10,000 notes (625 sections of four beats, 16 notes
// each across both sides, every fourth note held, an event per section, a tempo change every
// 50 sections) opened in the chart editor headless on the stepped clock at 60 frames per second
// from the run folder's built-in content. Prints the mean and 99th-percentile frame cost while
// the song plays with hit sounds for both sides and the metronome on (the editor moves from
// section to section as it plays, and jumps a section every second); the mean and worst cost of
// one section change with the grid rebuilt; of the chart's JSON text as a save writes it; and,
// with the instrumental waveform preference on, of one waveform redraw.
// Run by hand from build/run: ../bench/bench_chart_editor [seconds of play, default 30].
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/json/Json.h"
#include "source/GameClasses.h"
#include "source/Conductor.h"
#include "source/ManifestResources.h"
#include "source/Paths.h"
#include "source/PlayState.h"
#include "source/editors/ChartingState.h"

namespace {

rt::MapRef bigChart() {
    const int sections = 625;
    double bpm = 150, time = 0;
    auto notes = std::make_shared<rt::Array>();
    auto events = std::make_shared<rt::Array>();
    for (int s = 0; s < sections; ++s) {
        auto section = std::make_shared<rt::ValueMap>();
        if (s > 0 && s % 50 == 0) {
            bpm = bpm == 150 ? 180 : 150;
            section->set("changeBPM", true);
            section->set("bpm", bpm);
        }
        const double step = 60000 / bpm / 4;
        auto list = std::make_shared<rt::Array>();
        for (int i = 0; i < 16; ++i)
            list->push_back(rt::Value::array({time + i * step, (i * 3 + s) % 8, i % 4 == 0 ? step * 4 : 0.0}));
        events->push_back(rt::Value::array({time, rt::Value::array({rt::Value::array({"Hey!", "BF", "0.6"})})}));
        section->set("sectionNotes", list);
        section->set("mustHitSection", s % 2 == 0);
        section->set("sectionBeats", 4);
        notes->push_back(section);
        time += 16 * step;
    }
    auto song = std::make_shared<rt::ValueMap>();
    song->set("song", "tutorial");
    song->set("bpm", 150.0);
    song->set("speed", 2.5);
    song->set("needsVoices", true);
    song->set("notes", notes);
    song->set("events", events);
    song->set("player1", "bf");
    song->set("player2", "dad");
    song->set("gfVersion", "gf");
    song->set("stage", "stage");
    return song;
}

struct Figures {
    double mean, p99, worst;
};

Figures figures(std::vector<double> v) {
    if (v.empty()) return {0, 0, 0};
    double mean = 0;
    for (double x : v) mean += x;
    mean /= static_cast<double>(v.size());
    std::sort(v.begin(), v.end());
    return {mean, v[v.size() * 99 / 100], v.back()};
}

template <class F>
double msOf(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    platform::registerClasses();
    registerGameClasses();
    // The editor's preferences live in a save slot of a scratch folder.
    const auto saves = std::filesystem::temp_directory_path() / "veldor-chart-editor-bench";
    lime::EngineOptions options = lime::EngineOptions::headless();
    options.saveRoot = saves.string();
    flixel::GameHost host(options);
    flixel::FlxG::save = std::make_shared<flixel::FlxSave>();
    flixel::FlxG::save->bind("tuneko");
    auto& prefs = *flixel::FlxG::save->data;
    prefs.set("chart_playSoundBf", true);
    prefs.set("chart_playSoundDad", true);
    prefs.set("chart_metronome", true);
    prefs.set("chart_waveformInst", false);
    ManifestResources::init(rt::Value());
    for (const char* library : {"default", "shared", "songs"}) lime::Assets::loadLibrary(library);
    Paths::setCurrentLevel("shared");

    PlayState::SONG = bigChart();
    std::shared_ptr<editors::ChartingState> editor;
    const double openMs = msOf([&] {
        editor = std::make_shared<editors::ChartingState>();
        flixel::FlxTransitionableState::skipNextTransOut = true;
        flixel::FlxG::switchState(editor);
        host.step();
    });
    fmt::print("editor opened on 10,000 notes in {:.1f} ms\n", openMs);

    // Playback with hit sounds and the metronome, and a section jump every second.
    auto& music = flixel::FlxG::sound->music;
    if (music) music->play();
    std::vector<double> frames;
    const int count = seconds * 60;
    frames.reserve(static_cast<std::size_t>(count));
    for (int f = 0; f < count; ++f) {
        if (f % 60 == 59 && music) {
            editor->changeSection(editors::ChartingState::curSec + 1);
            music->play();
        }
        frames.push_back(msOf([&] { host.step(); }));
    }
    const Figures frame = figures(frames);
    int hitSounds = 0;
    const auto hit = Paths::sound("hitsound");
    for (const auto& s : flixel::FlxG::sound->list->members)
        if (s && s->getSound() == hit) ++hitSounds;
    fmt::print("playback: {} frames at 60 fps: mean {:.3f} ms, p99 {:.3f} ms, worst {:.3f} ms; song at {:.0f} ms "
               "of {:.0f}, section {}, {} hit sounds still listed\n",
               count, frame.mean, frame.p99, frame.worst, music ? music->getTime() : 0.0,
               music ? music->getLength() : 0.0, editors::ChartingState::curSec, hitSounds);
    if (music) music->pause();

    // One section change each, across the chart (the grid rebuilt and the notes redrawn).
    std::vector<double> changes;
    for (int s = 0; s < 600; s += 7) changes.push_back(msOf([&] { editor->changeSection(s); }));
    const Figures change = figures(changes);
    fmt::print("section change: {} changes: mean {:.3f} ms, worst {:.3f} ms\n", changes.size(), change.mean,
               change.worst);

    // The text a save writes.
    std::vector<double> texts;
    std::size_t bytes = 0;
    for (int i = 0; i < 10; ++i)
        texts.push_back(msOf([&] {
            auto wrapped = std::make_shared<rt::ValueMap>();
            wrapped->set("song", rt::Value(editor->_song));
            bytes = rt::json::stringify(rt::Value(wrapped), "\t").size();
        }));
    const Figures text = figures(texts);
    fmt::print("chart JSON text: {} bytes: mean {:.2f} ms, worst {:.2f} ms\n", bytes, text.mean, text.worst);

    // Waveform redraws with the instrumental preference on.
    prefs.set("chart_waveformInst", true);
    std::vector<double> redraws;
    for (int i = 0; i < 20; ++i) {
        editor->changeSection(i, true);
        redraws.push_back(msOf([&] { editor->updateWaveform(); }));
    }
    const Figures wave = figures(redraws);
    fmt::print("waveform redraw: {} redraws: mean {:.3f} ms, worst {:.3f} ms\n", redraws.size(), wave.mean,
               wave.worst);

    flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
    host.step();
    std::error_code ignored;
    std::filesystem::remove_all(saves, ignored);
    return 0;
}
