// EditorFixture: the menu fixture's scratch game folder (built-in assets, an empty mods
// folder, player 1's controls) and helpers to start a test play on a chart.
#pragma once

#include <memory>
#include <string>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"
#include "source/song/Conductor.h"
#include "source/song/MusicBeatState.h"
#include "source/objects/Note.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/editors/EditorPlayState.h"
#include "tests/source/support/MenuFixture.h"

namespace testsupport {

class EditorFixture : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        editors::EditorPlayState::instance = nullptr;
    }
    void TearDown() override {
        MenuFixture::TearDown();
        editors::EditorPlayState::instance = nullptr;
    }

    // The default bindings' first keys of the four lanes.
    static int laneKey(int lane) {
        static const char* keys[] = {"A", "S", "W", "D"};
        return flixel::FlxKey::fromString(keys[lane]);
    }

    // A test play of [chart] from [startPos] ms, shown at once; its first frame has run.
    std::shared_ptr<editors::EditorPlayState> testPlay(const rt::MapRef& chart, double startPos = 0) {
        PlayState::SONG = chart;
        // The asset folder the loading step selects on the way in.
        Paths::setCurrentLevel("shared");
        Conductor::changeBPM(chart->get("bpm").toFloat());
        auto screen = std::make_shared<editors::EditorPlayState>(startPos);
        showAtOnce(screen);
        return screen;
    }
    // The same, run through its lead-in.
    std::shared_ptr<editors::EditorPlayState> started(const rt::MapRef& chart, double startPos = 0) {
        auto screen = testPlay(chart, startPos);
        framesUntil([&] { return !screen->startingSong; });
        return screen;
    }
    // Runs the clock to just before [ms], then presses [lane] with the instrumental exactly at
    // [ms] (a press is judged against the instrumental's own time).
    void pressAt(int lane, double ms) {
        framesUntil([&] { return Conductor::songPosition >= ms - 20; }, 2000);
        flixel::FlxG::sound->music->setTime(ms);
        keyDown(laneKey(lane));
        step();
    }
    void release(int lane) {
        keyUp(laneKey(lane));
        step();
    }
    // Every note of the test play, spawned or waiting, earliest first.
    static std::vector<std::shared_ptr<Note>> allNotes(const editors::EditorPlayState& screen) {
        std::vector<std::shared_ptr<Note>> out;
        for (const auto& n : screen.notes->members)
            if (n) out.push_back(n);
        out.insert(out.end(), screen.unspawnNotes.begin(), screen.unspawnNotes.end());
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->strumTime < b->strumTime; });
        return out;
    }
};

}  // namespace testsupport
