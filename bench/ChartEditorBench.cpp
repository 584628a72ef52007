// Chart editor costs on a generated chart of 10,000 notes (both sides, sustains, an event every
// other section, a tempo change every eight sections) over the built-in song "tutorial", headless
// on the stepped clock at 60 frames per second from the run folder's built-in content. Prints
// the mean and 99th-percentile cost of a frame while the chart plays back with hit sounds for
// both sides and the metronome on (the editor moving from section to section as it plays); the
// cost of one section change with its grid rebuilt; of a save of the chart (events sorted, the
// tab-indented JSON text, the dialog answered at once); and, with both waveform preferences on,
// of one waveform redraw.
// Run by hand from build/run: ../bench/bench_chart_editor [seconds of playback, default 60].
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <unistd.h>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/ScriptedFileDialog.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/lime/app/MainThreadQueue.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/json/Json.h"
#include "source/shell/GameClasses.h"
#include "source/shell/ManifestResources.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/editors/ChartingState.h"

namespace {

constexpr int kNotes = 10000;
constexpr int kNotesPerSection = 32;

rt::MapRef bigChart() {
    const int sections = kNotes / kNotesPerSection + 1;
    auto notes = std::make_shared<rt::Array>();
    auto events = std::make_shared<rt::Array>();
    double bpm = 150, start = 0;
    int placed = 0;
    for (int s = 0; s < sections; ++s) {
        const bool change = s > 0 && s % 8 == 0;
        if (change) bpm = bpm == 150 ? 180 : 150;
        const double step = 60000 / bpm / 4;
        auto list = std::make_shared<rt::Array>();
        for (int i = 0; i < kNotesPerSection && placed < kNotes; ++i, ++placed) {
            const double time = start + (i / 2) * step;
            const int lane = (i * 3 + s) % 8;
            list->push_back(rt::Value::array({time, lane, i % 6 == 0 ? step * 2 : 0.0, i % 10 == 0 ? "Hurt Note" : ""}));
        }
        auto section = std::make_shared<rt::ValueMap>();
        section->set("sectionNotes", list);
        section->set("sectionBeats", 4.0);
        section->set("mustHitSection", s % 2 == 0);
        section->set("gfSection", false);
        section->set("bpm", bpm);
        section->set("changeBPM", change);
        notes->push_back(section);
        if (s % 2 == 0)
            events->push_back(rt::Value::array({start + step * 3, rt::Value::array({rt::Value::array({"Hey!", "BF", "0.6"})})}));
        start += 16 * step;
    }
    // Out of order, as a chart being edited has them: the save sorts them.
    std::shuffle(events->begin(), events->end(), std::mt19937(7));
    auto song = std::make_shared<rt::ValueMap>();
    song->set("song", "tutorial");
    song->set("bpm", 150.0);
    song->set("speed", 2.0);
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
double timeMs(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    platform::registerClasses();
    registerGameClasses();
    const auto saveRoot = std::filesystem::temp_directory_path() / ("veldor-bench-chart-" + std::to_string(::getpid()));
    auto options = lime::EngineOptions::headless();
    options.saveRoot = saveRoot.string();
    flixel::GameHost host(options);
    ManifestResources::init(rt::Value());
    for (const char* library : {"default", "shared", "songs"}) lime::Assets::loadLibrary(library);
    Paths::setCurrentLevel("shared");
    flixel::FlxG::save = std::make_shared<flixel::FlxSave>();
    flixel::FlxG::save->bind("tuneko");
    auto& prefs = *flixel::FlxG::save->data;
    for (const char* key : {"chart_playSoundBf", "chart_playSoundDad", "chart_metronome"}) prefs.set(key, true);
    auto dialog = std::make_shared<dialogs::ScriptedFileDialog>();
    dialogs::FileDialogs::setBackend(dialog);

    auto chart = bigChart();
    PlayState::SONG = chart;
    auto editor = std::make_shared<editors::ChartingState>();
    double openMs = timeMs([&] {
        flixel::FlxTransitionableState::skipNextTransOut = true;
        flixel::FlxG::switchState(editor);
        host.step();
    });
    fmt::print("chart: {} notes in {} sections, {} events; editor opened in {:.1f} ms\n", kNotes,
               chart->get("notes").asArray()->size(), chart->get("events").asArray()->size(), openMs);

    // Playback from the start: the music and vocals play, the editor scrolls through the sections.
    editor->changeSection(0);
    flixel::FlxG::sound->music->play();
    if (editor->vocals) editor->vocals->play();
    std::vector<double> frames;
    const int count = seconds * 60;
    frames.reserve(static_cast<std::size_t>(count));
    const int firstSection = editors::ChartingState::curSec;
    for (int f = 0; f < count; ++f) frames.push_back(timeMs([&] { host.step(); }));
    const Figures frame = figures(frames);
    fmt::print("playback with hit sounds and metronome: {} frames: mean {:.3f} ms, p99 {:.3f} ms, worst {:.3f} ms; "
               "sections {} to {}, {} quads\n",
               count, frame.mean, frame.p99, frame.worst, firstSection, editors::ChartingState::curSec,
               host.stats().quads);
    flixel::FlxG::sound->music->pause();

    // Section changes with the grid rebuilt, over the whole chart.
    std::vector<double> changes;
    const int sections = static_cast<int>(chart->get("notes").asArray()->size());
    for (int s = 0; s < sections; s += 3) changes.push_back(timeMs([&] { editor->changeSection(s); }));
    const Figures change = figures(changes);
    fmt::print("section change: {} changes: mean {:.3f} ms, p99 {:.3f} ms, worst {:.3f} ms\n", changes.size(),
               change.mean, change.p99, change.worst);

    // Saves of the chart: events sorted and the JSON text made; the dialog is cancelled at once.
    std::vector<double> saves;
    std::size_t bytes = 0;
    for (int i = 0; i < 10; ++i) {
        dialog->cancel();
        saves.push_back(timeMs([&] { editor->saveLevel(); }));
        lime::MainThreadQueue::drain();
    }
    bytes = rt::json::stringify(rt::Value(chart), "\t").size();
    const Figures save = figures(saves);
    fmt::print("save (JSON text of {} bytes): {} saves: mean {:.2f} ms, worst {:.2f} ms\n", bytes, saves.size(), save.mean,
               save.worst);

    // Waveform redraws with both tracks asked for.
    prefs.set("chart_waveformInst", true);
    prefs.set("chart_waveformVoices", true);
    editor->changeSection(0);
    std::vector<double> redraws;
    for (int s = 0; s < 30; ++s) {
        editors::ChartingState::curSec = s;
        redraws.push_back(timeMs([&] { editor->updateWaveform(); }));
    }
    const Figures wave = figures(redraws);
    // Rows of the last picture that show something, as a check that it drew.
    int drawn = 0;
    if (auto pixels = editor->waveformSprite->getPixels())
        for (int y = 0; y < pixels->height(); ++y) drawn += pixels->getPixel32(pixels->width() / 2, y) != 0 ? 1 : 0;
    fmt::print("waveform redraw (instrumental and vocals): {} redraws: mean {:.3f} ms, p99 {:.3f} ms, worst {:.3f} ms "
               "(first, with the decoding, {:.1f} ms); {} rows drawn\n",
               redraws.size(), wave.mean, wave.p99, wave.worst, redraws.front(), drawn);

    dialogs::FileDialogs::setBackend(nullptr);
    flixel::FlxG::save->destroy();
    std::error_code ec;
    std::filesystem::remove_all(saveRoot, ec);
    return 0;
}
