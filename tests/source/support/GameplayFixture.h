// GameplayFixture: the beat fixture's headless game in the build's run folder (the built-in
// content), with the gameplay screen's statics at their start values. Charts are built in the
// test as records: [time, lane, sustain, type] notes in sections of four beats.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/manifest/ManifestRules.h"
#include "source/shell/Achievements.h"
#include "source/song/Conductor.h"
#include "source/shell/ManifestResources.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/song/StageData.h"
#include "tests/source/support/BeatFixture.h"

namespace testsupport {

class GameplayFixture : public BeatFixture {
protected:
    void SetUp() override {
        BeatFixture::SetUp();
        PlayState::reset();
        Achievements::reset();
        Paths::reset();
        StageData::reset();
        // The built-in libraries of the run folder, as the start-up registers them.
        lime::Assets::reset();
        ManifestResources::init(rt::Value());
        for (std::string_view library : rt::manifest::kLibraries) lime::Assets::loadLibrary(library);
    }
    void TearDown() override {
        flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
        step();
        PlayState::reset();
        Achievements::reset();
        lime::Assets::reset();
        BeatFixture::TearDown();
    }

    // One section of a chart: its notes ([time ms, lane, sustain ms, type]; the type may be left
    // out) and whose side lanes 0..3 belong to.
public:
    struct Section {
        std::vector<rt::Array> notes;
        bool mustHit = true;
        bool gf = false;
    };

protected:
    // A chart record for the built-in song "tutorial" (its sounds are the built-in ones) at
    // [bpm] and scroll [speed], with the given sections and chart events ([time, [[name, v1, v2]]]).
    static rt::MapRef makeChart(const std::vector<Section>& sections, double bpm = 100, double speed = 1,
                                const rt::Array& events = {}) {
        auto notes = std::make_shared<rt::Array>();
        for (const Section& s : sections) {
            auto section = std::make_shared<rt::ValueMap>();
            auto list = std::make_shared<rt::Array>();
            for (const rt::Array& n : s.notes) list->push_back(rt::Value::array(n));
            section->set("sectionNotes", list);
            section->set("mustHitSection", s.mustHit);
            section->set("gfSection", s.gf);
            section->set("sectionBeats", 4);
            notes->push_back(section);
        }
        auto song = std::make_shared<rt::ValueMap>();
        song->set("song", "tutorial");
        song->set("bpm", bpm);
        song->set("speed", speed);
        song->set("needsVoices", true);
        song->set("notes", notes);
        song->set("events", rt::Value::array(events));
        song->set("player1", "bf");
        song->set("player2", "dad");
        song->set("gfVersion", "gf");
        song->set("stage", "stage");
        song->set("validScore", true);
        return song;
    }

    // ENTER goes down for one frame; its release is queued for the next one.
    void pressEnter() {
        keyDown(flixel::FlxKey::fromString("ENTER"));
        step();
        keyUp(flixel::FlxKey::fromString("ENTER"));
    }

    // Holds [codes] down for one frame, then lets them go in the next.
    void press(std::initializer_list<int> codes) {
        for (int c : codes) keyDown(c);
        step();
        for (int c : codes) keyUp(c);
        step();
    }
    // Queues a mouse wheel movement of [steps] for the next frame.
    void wheel(double steps) {
        backend::InputEvent e;
        e.kind = backend::InputEventKind::MouseWheel;
        e.value = steps;
        host_->queue(e);
    }

    // Starts a gameplay screen on [chart] at once and runs its first frame; the screen.
    std::shared_ptr<PlayState> play(const rt::MapRef& chart) {
        PlayState::SONG = chart;
        // The asset folder the loading step selects: the stage's, else "shared".
        StageData::loadDirectory(chart);
        const auto& folder = StageData::forceNextDirectory;
        Paths::setCurrentLevel(folder && !folder->empty() ? *folder : "shared");
        StageData::forceNextDirectory.reset();
        auto screen = std::make_shared<PlayState>();
        showAtOnce(screen);
        return screen;
    }
};

}  // namespace testsupport
