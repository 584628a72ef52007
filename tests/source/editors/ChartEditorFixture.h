// ChartEditorFixture: the gameplay fixture's headless game with the chart editor's statics at
// their start values. It opens an editor on a chart, gives it a silent music track of a chosen
// length, and presses keys and clicks at world positions (the editor's camera scroll taken off).
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/backend/SoundData.h"
#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/openfl/media/Sound.h"
#include "source/shell/CoolUtil.h"
#include "source/editors/ChartingState.h"
#include "source/shell/Paths.h"
#include "tests/source/support/GameplayFixture.h"

namespace testsupport {

namespace chartkey {
constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALT = 18, ESCAPE = 27, SPACE = 32,
              LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, ONE = 49, A = 65, D = 68, E = 69, Q = 81, R = 82, S = 83,
              W = 87, X = 88, Z = 90, LBRACKET = 219, RBRACKET = 221;
}

class ChartEditorFixture : public GameplayFixture {
protected:
    using Editor = editors::ChartingState;

    void SetUp() override {
        GameplayFixture::SetUp();
        Editor::reset();
        CoolUtil::difficulties = std::make_shared<rt::Array>(*CoolUtil::defaultDifficulties);
    }
    void TearDown() override {
        GameplayFixture::TearDown();
        Editor::reset();
    }

    // A new editor on [chart] (null: none loaded), shown at once. A chart of the built-in song
    // "tutorial" plays over a music track as long as that song's (62.5 s), standing at the start
    // of the section the editor will show, as the editor's song loading leaves it.
    std::shared_ptr<Editor> open(const rt::MapRef& chart) {
        PlayState::SONG = chart;
        // The asset folder every way into the editor selects.
        Paths::setCurrentLevel("shared");
        if (chart && chart->get("song").toString() == "tutorial") {
            const auto count = static_cast<std::int32_t>(sections(chart).size());
            std::int32_t shown = rt::Value("tutorial") == Editor::lastSong ? std::min(Editor::curSec, count - 1) : 0;
            double start = 0;
            for (std::int32_t i = 0; i < shown; ++i)
                start += Conductor::getSectionBeats(chart, i) * 60000 / chart->get("bpm").toFloat();
            playSilence(62500, start);
        }
        auto editor = std::make_shared<Editor>();
        showAtOnce(editor);
        return editor;
    }
    // A chart of [count] empty four-beat sections at [bpm].
    static rt::MapRef emptyChart(int count, double bpm = 120, const char* name = "tutorial") {
        std::vector<Section> sections(static_cast<std::size_t>(count));
        auto chart = makeChart(sections, bpm);
        chart->set("song", name);
        return chart;
    }
    // The sections list of [chart].
    static rt::Array& sections(const rt::MapRef& chart) { return *chart->get("notes").asArray(); }
    static rt::Array& notesOf(const rt::MapRef& chart, int section) {
        return *sections(chart)[static_cast<std::size_t>(section)].asMap()->get("sectionNotes").asArray();
    }
    static rt::Array& eventsOf(const rt::MapRef& chart) { return *chart->get("events").asArray(); }

    // The music track: [ms] milliseconds of silence, paused at [at] ms.
    static void playSilence(int ms, double at = 0) {
        auto data = backend::SoundData::fromPcm(std::vector<std::int16_t>(static_cast<std::size_t>(ms)), 1000, 1, "silence");
        flixel::FlxG::sound->playMusic(rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<openfl::Sound>(data))), 1, true);
        flixel::FlxG::sound->music->pause();
        flixel::FlxG::sound->music->setTime(at);
    }
    // A silent music track of [ms] milliseconds under an open editor, paused at 0, and the grid
    // rebuilt over it.
    void useMusic(const std::shared_ptr<Editor>& editor, int ms) {
        playSilence(ms);
        editor->reloadGridLayer();
    }
    double musicTime() const { return flixel::FlxG::sound->music ? flixel::FlxG::sound->music->getTime() : 0; }

    // Moves the mouse to world position ([x], [y]) under the current camera, for the next frame.
    void moveTo(double x, double y) {
        auto cam = flixel::FlxG::camera();
        const double sx = cam ? cam->scroll->x : 0, sy = cam ? cam->scroll->y : 0;
        backend::InputEvent e;
        e.kind = backend::InputEventKind::MouseMove;
        e.x = x - sx;
        e.y = y - sy;
        host_->window()->queue(e);
    }
    // A left click at world position ([x], [y]) with [held] keys down during it.
    void clickAt(double x, double y, std::initializer_list<int> held = {}) {
        moveTo(x, y);
        step();
        for (int c : held) keyDown(c);
        backend::InputEvent down;
        down.kind = backend::InputEventKind::MouseDown;
        down.button = 0;
        host_->window()->queue(down);
        step();
        backend::InputEvent up;
        up.kind = backend::InputEventKind::MouseUp;
        up.button = 0;
        host_->window()->queue(up);
        for (int c : held) keyUp(c);
        step();
    }
};

}  // namespace testsupport
