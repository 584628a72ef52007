/*
 * Tests the moving parts of the stages: lightning, the train, the henchmen, the fast car, the mall
 * crowd and the tank. A test loads one stage with an empty chart, sets the beat or position it
 * needs, and then calls the stage's own beat and update methods directly. That leaves out the real
 * clock, so the number of calls and the time given to each are exact. Loops that wait for
 * something carry an upper bound, so a stage that never gets there fails a check and does not
 * hang.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "source/shell/Achievements.h"
#include "source/objects/BGSprite.h"
#include "source/objects/BackgroundDancer.h"
#include "source/shell/ClientPrefs.h"
#include "tests/source/support/GameplayFixture.h"

namespace {

class PlayStateStageBehavioursTest : public testsupport::GameplayFixture {
protected:
    std::shared_ptr<PlayState> onStage(const std::string& stage) {
        // Seeded before the screen is built, so the random choices made while loading and later
        // repeat from run to run.
        flixel::FlxG::random->setCurrentSeed(1234);
        auto chart = makeChart({{}});
        chart->set("stage", stage);
        return play(chart);
    }
    static std::string animOf(const flixel::FlxSprite& s) {
        auto anim = s.animation->curAnim();
        // An empty name stands for no animation, so callers can compare without a null check.
        return anim ? anim->name : std::string();
    }
};

TEST_F(PlayStateStageBehavioursTest, LightningWaitsForItsOffsetAfterEachStrike) {
    auto screen = onStage("spooky");
    screen->curBeat = 8;
    // A strike is a matter of chance, so one quiet beat proves nothing. Two hundred tries at the
    // same beat show that it is barred.
    for (int i = 0; i < 200; ++i) screen->stageBeatHit();
    EXPECT_EQ(screen->lightningStrikeBeat, 0) << "no strike before beat 9";
    screen->curBeat = 20;
    for (int i = 0; i < 500 && screen->lightningStrikeBeat == 0; ++i) screen->stageBeatHit();
    EXPECT_EQ(screen->lightningStrikeBeat, 20);
    EXPECT_GE(screen->lightningOffset, 8);
    EXPECT_LE(screen->lightningOffset, 24);
    // The drawn offset is replaced by 8 to fix the next limit. Beat 28 equals 20 + 8 and is still
    // too early, while 29 is the first beat past it.
    screen->lightningOffset = 8;
    screen->curBeat = 28;
    for (int i = 0; i < 200; ++i) screen->stageBeatHit();
    EXPECT_EQ(screen->lightningStrikeBeat, 20);
    screen->curBeat = 29;
    for (int i = 0; i < 500 && screen->lightningStrikeBeat == 20; ++i) screen->stageBeatHit();
    EXPECT_EQ(screen->lightningStrikeBeat, 29);
}

TEST_F(PlayStateStageBehavioursTest, WindowColoursNeverRepeatAndTheTrainStepsAt24PerSecondAtMost) {
    auto screen = onStage("philly");
    screen->curBeat = 4;
    int last = screen->curLight;
    for (int i = 0; i < 50; ++i) {
        screen->stageBeatHit();
        ASSERT_NE(screen->curLight, last);
        last = screen->curLight;
        EXPECT_DOUBLE_EQ(screen->phillyWindow->alpha, 1);
    }
    // A step needs at least 1/24 s of gathered time, and the timer then restarts from zero. At 60
    // frames per second that takes three frames, so 60 frames give 20 steps; at 30 it takes two,
    // so 30 frames give 15.
    struct Rate {
        double frame;
        int frames, steps;
    } rates[] = {{1.0 / 60, 60, 20}, {1.0 / 30, 30, 15}};
    for (const auto& r : rates) {
        screen->trainMoving = screen->startedMoving = true;
        // Far enough to the right that no step reaches the wrap at -2000, so the distance shows
        // the steps alone at 400 each.
        screen->phillyTrain->x = 100000;
        screen->trainFrameTiming = 0;
        for (int i = 0; i < r.frames; ++i) screen->stageUpdate(r.frame);
        EXPECT_DOUBLE_EQ(screen->phillyTrain->x, 100000 - 400.0 * r.steps) << r.frames;
    }
    // A whole run: eight wraps past -2000, then out past -4000 and back off screen.
    screen->phillyTrain->x = -1150;
    int wraps = 0;
    for (int i = 0; i < 200 && screen->trainMoving; ++i) {
        // Called directly, which passes by the frame timer: each call is one step. From -1150 the
        // third step reaches -2350 and wraps, so eight wraps take 24 calls.
        screen->updateTrainPos();
        if (screen->phillyTrain->x == -1150) ++wraps;
    }
    EXPECT_EQ(wraps, 8);
    EXPECT_FALSE(screen->trainMoving);
    EXPECT_DOUBLE_EQ(screen->phillyTrain->x, flixel::FlxG::width + 200);
    EXPECT_EQ(screen->trainCars, 8);
}

TEST_F(PlayStateStageBehavioursTest, TheHenchmenRunReachesTheDancersAndCountsOnce) {
    ClientPrefs::violence = true;
    auto screen = onStage("limo");
    auto dancer = screen->grpLimoDancers->members[0];
    const double x = dancer->x;
    const auto particles = screen->grpLimoParticles->length();
    screen->killHenchmen();
    // The second call comes while the first run is still going and must be ignored, or the death
    // count would be 2.
    screen->killHenchmen();
    EXPECT_EQ(Achievements::henchmenDeath, 1);
    EXPECT_EQ(screen->limoKillingState, 1);
    // Nine updates bring the light exactly to the first dancer's limit of 170. The comparison is
    // strict, so only the tenth update hits him.
    for (int i = 0; i < 9; ++i) screen->stageUpdate(1.0 / 60);
    EXPECT_NEAR(screen->limoMetalPole->x, 350, 1e-6);
    EXPECT_DOUBLE_EQ(dancer->x, x) << "the light is at 170, not past it";
    screen->stageUpdate(1.0 / 60);
    EXPECT_DOUBLE_EQ(dancer->x, x + 2 * flixel::FlxG::width);
    EXPECT_EQ(screen->grpLimoParticles->length(), particles + 4);
    for (int i = 0; i < 2000 && screen->limoKillingState != 0; ++i) screen->stageUpdate(1.0 / 60);
    EXPECT_EQ(screen->limoKillingState, 0);
    EXPECT_DOUBLE_EQ(screen->bgLimo->x, -150);
    // Dancer 1 stands 370 along from the limo's -150 plus 280, which is 500. The tolerance of 20
    // leaves room for the limo's last movement.
    EXPECT_NEAR(screen->grpLimoDancers->members[1]->x, 370 + -150 + 280, 20);
    screen->killHenchmen();
    EXPECT_EQ(Achievements::henchmenDeath, 2);

    // Another stage, or violence off: nothing at all.
    ClientPrefs::violence = false;
    // Set to idle so that the violence setting is the only thing left to stop the run.
    screen->limoKillingState = 0;
    screen->killHenchmen();
    EXPECT_EQ(Achievements::henchmenDeath, 2);
    ClientPrefs::violence = true;
}

TEST_F(PlayStateStageBehavioursTest, TheFastCarNeverDividesByAnEmptyFrame) {
    auto screen = onStage("limo");
    const double saved = flixel::FlxG::elapsed;
    // A frame of zero length would make the speed infinite if it were used as the divisor. The
    // bounds below match a frame of 1/60 s.
    flixel::FlxG::elapsed = 0;
    screen->fastCarDrive();
    flixel::FlxG::elapsed = saved;
    EXPECT_TRUE(std::isfinite(screen->fastCar->velocity->x));
    EXPECT_GE(screen->fastCar->velocity->x, 170 * 60 * 3);
    EXPECT_LE(screen->fastCar->velocity->x, 220 * 60 * 3);
    EXPECT_FALSE(screen->fastCarCanDrive);
    // Just over two seconds at 60 frames per second, by which time the car is back at its start
    // and may drive again.
    step(125);
    EXPECT_TRUE(screen->fastCarCanDrive);
    EXPECT_DOUBLE_EQ(screen->fastCar->x, -12600);
}

TEST_F(PlayStateStageBehavioursTest, TheMallBoppersHoldTheirHeyUntilTheTimerRunsOut) {
    auto screen = onStage("mall");
    screen->triggerEventNote("Hey!", "", "1.5");
    EXPECT_EQ(animOf(*screen->bottomBoppers), "hey");
    int frames = 0;
    while (screen->heyTimer > 0 && frames < 200) {
        // A beat on every frame tries to restart the usual bop, which must not replace "hey" while
        // the timer runs.
        screen->stageBeatHit();
        ASSERT_EQ(animOf(*screen->bottomBoppers), "hey") << frames;
        screen->stageUpdate(1.0 / 60);
        ++frames;
    }
    // 1.5 s at 60 frames per second is 90 frames, with one frame allowed for rounding.
    EXPECT_NEAR(frames, 90, 1);
    EXPECT_NE(animOf(*screen->bottomBoppers), "hey");
}

TEST_F(PlayStateStageBehavioursTest, TheTankRollsAlongItsEllipse) {
    auto screen = onStage("tank");
    // The values fit an ellipse centred on (400, 1300) with radii 1500 and 1100. Angle 0 is its
    // left end, 400 - 1500 = -1100, and angle 90 its top, 1300 - 1100 = 200. The tank's turn is
    // the angle less 75.
    struct Case {
        double angle, x, y, turn;
    } cases[] = {{0, -1100, 1300, -75}, {90, 400, 200, 15}};
    for (const auto& c : cases) {
        screen->tankX = 400;
        screen->tankAngle = c.angle;
        // Without an argument the angle stays as set, so only the placing is tested.
        screen->moveTank();
        EXPECT_NEAR(screen->tankGround->x, c.x, 1e-6);
        EXPECT_NEAR(screen->tankGround->y, c.y, 1e-6);
        EXPECT_NEAR(screen->tankGround->angle, c.turn, 1e-9);
    }
    screen->inCutscene = true;
    screen->moveTank(1);
    // Still 90 from the last case, because a cut-scene stops the tank from advancing.
    EXPECT_DOUBLE_EQ(screen->tankAngle, 90);
}

}  // namespace
