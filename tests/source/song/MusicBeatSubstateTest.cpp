/*
 * Checks that an overlay follows the song clock on its own while the screen below it stands still,
 * and that its members can be reached by name. The overlay is opened over a running screen, the
 * clock is moved frame by frame, and the recorded beat hooks are compared after each move. The
 * positions assume tempo 100, where a step lasts 150 ms.
 */
#include "source/song/MusicBeatSubstate.h"

#include <gtest/gtest.h>

#include "tests/source/support/BeatFixture.h"

namespace {

// Counts its beat hooks.
struct BeatOverlay : MusicBeatSubstate {
    // Holds the step at which each hook came, not the beat number, so beat 10 appears as 40.
    std::vector<int> beats;
    void beatHit() override { beats.push_back(curStep); }
};

class MusicBeatSubstateTest : public testsupport::BeatFixture {};

}  // namespace

TEST_F(MusicBeatSubstateTest, TracksTheClockWhileTheScreenIsHeld) {
    auto screen = std::make_shared<testsupport::BeatProbe>();
    showAtOnce(screen);
    auto overlay = std::make_shared<BeatOverlay>();
    // Step 37 is beat 9.25; not being a multiple of 4, it must not cause a beat hook when the
    // overlay opens.
    Conductor::songPosition = 37 * 150;
    screen->openSubState(overlay);
    step();
    EXPECT_EQ(overlay->curStep, 37);
    EXPECT_EQ(overlay->curBeat, 9);
    EXPECT_DOUBLE_EQ(overlay->curDecBeat, 9.25);
    EXPECT_TRUE(overlay->beats.empty());

    struct Move {
        double step;
        std::vector<int> beats;
    } moves[] = {
        {40, {40}}, {40, {40}},                // no change, no hook
        {36, {40, 36}}, {1, {40, 36}},         // backwards: hooks for each new step above 0
        {0, {40, 36}}, {-4, {40, 36}},         // 0 and below call nothing
        {44.5, {40, 36, 44}},
    };
    // The expected lists are cumulative, since the overlay is never cleared. Step 44.5 counts as
    // 44 and so still gives a hook.
    for (const Move& m : moves) {
        at(m.step * 150);
        EXPECT_EQ(overlay->beats, m.beats) << m.step;
    }
    EXPECT_EQ(screen->curStep, 37);  // held under the overlay since it opened
    EXPECT_DOUBLE_EQ(overlay->lastBeat, 0);
    EXPECT_DOUBLE_EQ(overlay->lastStep, 0);
}

TEST_F(MusicBeatSubstateTest, ReachableByName) {
    const rt::ClassInfo* cls = rt::resolveClass("MusicBeatSubstate");
    ASSERT_NE(cls, nullptr);
    auto made = rt::createInstance(cls, {});
    ASSERT_TRUE(made.ok());
    for (const char* name : {"lastBeat", "lastStep", "curDecStep", "curDecBeat"}) {
        ASSERT_TRUE(rt::setField(made.value, name, rt::Value(2.5))) << name;
        EXPECT_EQ(rt::getField(made.value, name), rt::Value(2.5)) << name;
    }
    for (const char* name : {"curStep", "curBeat"}) {
        ASSERT_TRUE(rt::setField(made.value, name, rt::Value(3))) << name;
        EXPECT_EQ(rt::getField(made.value, name), rt::Value(3)) << name;
    }
    // Controls are null until PlayerSettings::init has created the player, then they are that
    // player's own object.
    EXPECT_TRUE(rt::getField(made.value, "controls").isNull());
    PlayerSettings::init();
    EXPECT_EQ(rt::getField(made.value, "controls").asObject(), PlayerSettings::player1->controls);
    for (const char* name : {"stepHit", "beatHit", "updateCurStep", "updateBeat"})
        EXPECT_TRUE(rt::callMethod(made.value, name, {}).ok()) << name;
    EXPECT_EQ(rt::getField(made.value, "bgColor"), rt::Value(0));
}
