#include "source/song/MusicBeatState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/util/FlxSave.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/input/PlayerSettings.h"
#include "tests/source/support/BeatFixture.h"

using testsupport::BeatProbe;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class MusicBeatStateTest : public testsupport::BeatFixture {};
}  // namespace

// Tempo 100: a step is 150 ms. Each case moves the clock through its positions, one frame each.
TEST_F(MusicBeatStateTest, HooksFollowTheClock) {
    struct Case {
        const char* name;
        std::vector<double> chartBeats;  // empty: no chart loaded
        int noteOffset;
        std::vector<double> positions;
        std::vector<std::string> log;
        int step, beat, section, stepsToDo;
    } cases[] = {
        {"zero then a beat", {}, 0, {0, 600}, {"step 4", "beat 4"}, 4, 1, 0, 0},
        {"a jump is one step hook", {}, 0, {300, 1350}, {"step 2", "step 9"}, 9, 2, 0, 0},
        {"negative steps call nothing", {4, 4}, 0, {-300, -600, -150}, {}, -1, -1, 0, 16},
        {"the note offset delays steps", {}, 10, {600, 610}, {"step 3", "step 4", "beat 4"}, 4, 1, 0, 0},
        {"forward over two sections, back one",
         {4, 4, 4},
         0,
         {1500, 6000, 3000},
         {"step 10", "step 40", "beat 40", "section 1", "section 2", "step 20", "beat 20"},
         20, 5, 1, 32},
        {"past the chart's end sections count 16 steps",
         {4},
         0,
         {150, 6000},
         {"step 1", "step 40", "beat 40", "section 1", "section 2"},
         40, 10, 2, 48},
        {"without a chart no sections", {}, 0, {6000, 3000}, {"step 40", "beat 40", "step 20", "beat 20"}, 20, 5, 0, 0},
        {"back to step 0: no hook, section recounted", {4, 4}, 0, {3000, 0}, {"step 20", "beat 20", "section 1"}, 0, 0, 0, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Conductor::reset();
        loadChart(c.chartBeats.empty() ? nullptr : chart(c.chartBeats));
        ClientPrefs::noteOffset = c.noteOffset;
        auto screen = std::make_shared<BeatProbe>();
        showAtOnce(screen);
        takeLog();
        for (double ms : c.positions) at(ms);
        EXPECT_EQ(takeLog(), c.log);
        EXPECT_EQ(screen->curStep, c.step);
        EXPECT_EQ(screen->curBeat, c.beat);
        EXPECT_EQ(screen->curSection, c.section);
        EXPECT_EQ(screen->stepsToDo, c.stepsToDo);
    }
}

TEST_F(MusicBeatStateTest, FractionsOfStepAndBeat) {
    auto screen = std::make_shared<BeatProbe>();
    showAtOnce(screen);
    at(600);
    EXPECT_DOUBLE_EQ(screen->curDecStep, 4.0);
    EXPECT_DOUBLE_EQ(screen->curDecBeat, 1.0);
    at(-75);
    EXPECT_EQ(screen->curStep, -1);
    EXPECT_EQ(screen->curBeat, -1);
    EXPECT_DOUBLE_EQ(screen->curDecStep, -0.5);
    EXPECT_DOUBLE_EQ(screen->curDecBeat, -0.125);
}

// The change at step 16 (2400 ms) doubles the tempo; it is chosen by the song position itself,
// so with a 10 ms offset just after it the step is one below the change's step.
TEST_F(MusicBeatStateTest, TempoChangeIsChosenWithoutTheOffset) {
    auto song = chart({4, 4, 4});
    auto second = song->get("notes").asArray()->at(1).asMap();
    second->set("changeBPM", true);
    second->set("bpm", 200);
    Conductor::changeBPM(100);
    Conductor::mapBPMChanges(song);
    loadChart(song);
    ClientPrefs::noteOffset = 10;
    auto screen = std::make_shared<BeatProbe>();
    showAtOnce(screen);
    at(2402);
    EXPECT_EQ(screen->curStep, 15);
    at(2485);  // (2485 - 10 - 2400) / 75 = 1 step into the faster part
    EXPECT_EQ(screen->curStep, 17);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"step 15", "step 17", "section 1"}));
    EXPECT_EQ(screen->stepsToDo, 32);
}

// A jump back recounts from the first section by the chart as it is now; a later section than
// before gives one sectionHit.
TEST_F(MusicBeatStateTest, RollbackRecountsWithTheCurrentChart) {
    loadChart(chart({4, 4, 4}));
    auto screen = std::make_shared<BeatProbe>();
    showAtOnce(screen);
    at(3000);  // step 20, section 1
    ASSERT_EQ(screen->curSection, 1);
    loadChart(chart({1, 1, 1, 1, 1, 1, 1}));
    takeLog();
    at(2700);  // step 18: sections of 4 steps, so section 4
    EXPECT_EQ(screen->curSection, 4);
    EXPECT_EQ(screen->stepsToDo, 20);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"step 18", "section 4"}));

    // A null entry is skipped without counting; the length read is still that of curSection.
    loadChart(chart({4, kNaN, 4}));
    at(6000);
    at(5250);  // step 35
    EXPECT_EQ(screen->curSection, 2);
    EXPECT_EQ(screen->stepsToDo, 32);
}

TEST_F(MusicBeatStateTest, SectionLengthsRoundHalvesUp) {
    struct Case {
        double beats;
        double onSection;
        int steps;
    } cases[] = {{2.5, 2.5, 10}, {2.375, 2.375, 10}, {2.3125, 2.3125, 9}, {-1, 4, 16}, {0.1, 0.1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beats);
        loadChart(chart({c.beats}));
        auto screen = std::make_shared<BeatProbe>();
        showAtOnce(screen);
        EXPECT_DOUBLE_EQ(screen->getBeatsOnSection(), c.onSection);
        Conductor::songPosition = 0;
        screen->curStep = 0;
        screen->stepsToDo = 0;
        screen->updateSection();
        // A section of 0 steps is crossed at once; the next one (past the end) counts 16.
        EXPECT_EQ(screen->stepsToDo, c.steps > 0 ? c.steps : 16);
    }
    loadChart(nullptr);
    auto screen = std::make_shared<BeatProbe>();
    EXPECT_DOUBLE_EQ(screen->getBeatsOnSection(), 4);
}

// A clock at the Int limit (a far song position or a huge tempo) ends the section walk: the
// saturated section end can never pass it, nor can the section number grow past its limit.
TEST_F(MusicBeatStateTest, SectionWalkStopsAtTheIntLimit) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    loadChart(chart({4}));
    auto screen = std::make_shared<BeatProbe>();
    showAtOnce(screen);
    screen->curStep = kMax;
    screen->stepsToDo = kMax - 20;
    screen->updateSection();
    EXPECT_EQ(screen->stepsToDo, kMax);
    EXPECT_EQ(screen->curSection, 2);

    screen->curSection = kMax;
    screen->stepsToDo = 16;
    screen->updateSection();
    EXPECT_EQ(screen->curSection, kMax);
    loadChart(nullptr);
}

TEST_F(MusicBeatStateTest, FullScreenFlagWrittenEveryFrameWithoutSaving) {
    auto screen = std::make_shared<BeatProbe>();
    showAtOnce(screen);
    EXPECT_EQ(flixel::FlxG::save->data->get("fullscreen"), rt::Value(false));
    flixel::FlxG::setFullscreen(true);
    step();
    EXPECT_EQ(flixel::FlxG::save->data->get("fullscreen"), rt::Value(true));
    EXPECT_FALSE(std::filesystem::exists(flixel::FlxG::save->getFilePath()));
    flixel::FlxG::setFullscreen(false);
    // An unbound slot has no data: nothing is written and nothing fails.
    flixel::FlxG::save->destroy();
    step();
    bindMainSave();
}

TEST_F(MusicBeatStateTest, CreateSetsCamBeatAndControlsFollowThePlayer) {
    auto screen = std::make_shared<BeatProbe>();
    showAtOnce(screen);
    EXPECT_EQ(MusicBeatState::camBeat, flixel::FlxG::camera());
    EXPECT_EQ(screen->controls(), nullptr);
    PlayerSettings::init();
    EXPECT_EQ(screen->controls(), PlayerSettings::player1->controls);
    EXPECT_EQ(MusicBeatState::getState(), screen);
}

TEST_F(MusicBeatStateTest, ReachableByName) {
    auto screen = std::make_shared<BeatProbe>();
    showAtOnce(screen);
    rt::Value v(std::static_pointer_cast<rt::Object>(screen));
    for (const char* name : {"curSection", "stepsToDo", "curStep", "curBeat"}) {
        ASSERT_TRUE(rt::setField(v, name, rt::Value(7))) << name;
        EXPECT_EQ(rt::getField(v, name), rt::Value(7)) << name;
    }
    for (const char* name : {"curDecStep", "curDecBeat"}) {
        ASSERT_TRUE(rt::setField(v, name, rt::Value(1.5))) << name;
        EXPECT_EQ(rt::getField(v, name), rt::Value(1.5)) << name;
    }
    PlayerSettings::init();
    EXPECT_EQ(rt::getField(v, "controls").asObject(), PlayerSettings::player1->controls);
    // stepHit by name reaches the override and, on a multiple of 4, beatHit.
    screen->curStep = 8;
    ASSERT_TRUE(rt::callMethod(v, "stepHit", {}).ok());
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"step 8", "beat 8"}));
    const rt::ClassInfo* cls = rt::resolveClass("MusicBeatState");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(rt::getStatic(cls, "camBeat").asObject(), flixel::FlxG::camera());
    auto got = rt::callStatic(cls, "getState", std::vector<rt::Value>{});
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(got.value.asObject(), screen);
    for (const char* name : {"updateCurStep", "updateBeat", "updateSection", "rollbackSection", "getBeatsOnSection",
                             "sectionHit", "beatHit"})
        EXPECT_TRUE(rt::callMethod(v, name, {}).ok()) << name;
}
