// BeatFixture: the settings fixture's headless game (stepped clock at 60 frames per second,
// main save slot bound) with the song clock, the fade's statics and the engine's skip flags at
// their start values, a probe screen that logs its hooks, and a way to load a chart as
// PlayState.SONG.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"
#include "source/song/Conductor.h"
#include "source/overlays/CustomFadeTransition.h"
#include "source/song/MusicBeatState.h"
#include "tests/source/support/PrefsFixture.h"

namespace testsupport {

// A beat-aware screen that writes its hooks to a shared log ("step 4", "beat 4", "section 1")
// and counts its constructions and creates.
class BeatProbe : public MusicBeatState {
    RT_CLASS(BeatProbe, "testsupport.BeatProbe")
    BeatProbe() { ++constructed; }
    explicit BeatProbe(std::string tag) : tag(std::move(tag)) { ++constructed; }

    inline static std::vector<std::string> log;
    inline static int constructed = 0;
    inline static int created = 0;
    std::string tag;
    // Creates of this instance.
    int timesCreated = 0;

    void create() override {
        ++created;
        ++timesCreated;
        MusicBeatState::create();
    }
    void stepHit() override {
        log.push_back("step " + std::to_string(curStep));
        MusicBeatState::stepHit();
    }
    void beatHit() override { log.push_back("beat " + std::to_string(curStep)); }
    void sectionHit() override { log.push_back("section " + std::to_string(curSection)); }
};

inline void BeatProbe::reflect(rt::ClassBuilder<BeatProbe>& c) { c.base<MusicBeatState>().constructor<>(); }

class BeatFixture : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        rt::registerClass<BeatProbe>();
        resetBeatStatics();
    }
    void TearDown() override {
        resetBeatStatics();
        PrefsFixture::TearDown();
    }
    static void resetBeatStatics() {
        Conductor::reset();
        loadChart(nullptr);
        CustomFadeTransition::finishCallback = nullptr;
        CustomFadeTransition::nextCamera = nullptr;
        flixel::FlxTransitionableState::skipNextTransIn = false;
        flixel::FlxTransitionableState::skipNextTransOut = false;
        BeatProbe::log.clear();
        BeatProbe::constructed = 0;
        BeatProbe::created = 0;
    }
    // Sets PlayState.SONG (null unloads).
    static void loadChart(const rt::MapRef& chart) {
        ASSERT_TRUE(rt::setStatic(rt::resolveClass("PlayState"), "SONG", chart ? rt::Value(chart) : rt::Value()));
    }
    // A chart at [bpm] whose "notes" hold one section per entry of [beats]: a number is that
    // section's "sectionBeats", a negative number a section without it, NaN a null entry.
    static rt::MapRef chart(const std::vector<double>& beats, double bpm = 100) {
        auto notes = std::make_shared<rt::Array>();
        for (double b : beats) {
            if (b != b) {
                notes->push_back(rt::Value());
                continue;
            }
            auto section = std::make_shared<rt::ValueMap>();
            section->set("sectionNotes", std::make_shared<rt::Array>());
            if (b >= 0) section->set("sectionBeats", b);
            notes->push_back(section);
        }
        auto song = std::make_shared<rt::ValueMap>();
        song->set("song", "test");
        song->set("bpm", bpm);
        song->set("notes", notes);
        return song;
    }
    // Switches to [screen] at once (no fade either way) and runs the frame that creates it.
    void showAtOnce(const flixel::FlxStateRef& screen) {
        flixel::FlxTransitionableState::skipNextTransOut = true;
        flixel::FlxG::switchState(screen);
        step();
    }
    // Moves the clock to [ms] and runs one frame.
    void at(double ms) {
        Conductor::songPosition = ms;
        step();
    }
    // Steps until [done] holds (at most [limit] frames); the number of frames run.
    template <class Pred>
    int framesUntil(Pred done, int limit = 300) {
        int n = 0;
        while (!done() && n < limit) {
            step();
            ++n;
        }
        return n;
    }
    // The log since the last call.
    static std::vector<std::string> takeLog() { return std::exchange(BeatProbe::log, {}); }
};

}  // namespace testsupport
