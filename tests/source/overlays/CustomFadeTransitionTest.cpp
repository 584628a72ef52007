/*
 * Checks the curtain that slides over the screen when one state replaces another: a gradient strip
 * with a black box attached. A fade-out runs on the old screen as its overlay and its finish
 * callback performs the switch; the new screen then opens its own fade-in. The callback, the next
 * camera and the two skip flags are static, so they pass from the request to whichever fade or
 * screen uses them next. The timing checks count frames at 60 a second, so 0.6 s is 36 frames and
 * 0.7 s is 42.
 */
#include "source/overlays/CustomFadeTransition.h"

#include <gtest/gtest.h>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/tweens/FlxTweenManager.h"
#include "source/song/MusicBeatSubstate.h"
#include "tests/source/support/BeatFixture.h"

using flixel::FlxG;
using flixel::FlxTransitionableState;
using testsupport::BeatProbe;

namespace {

class CustomFadeTransitionTest : public testsupport::BeatFixture {
protected:
    // The probe shown at once, with no fade.
    std::shared_ptr<BeatProbe> shown(std::string tag = "") {
        auto screen = std::make_shared<BeatProbe>(std::move(tag));
        showAtOnce(screen);
        return screen;
    }
    // Gives null both when the screen has no overlay and when the overlay is of another type, so
    // the tests also use it to show that no fade is running.
    static std::shared_ptr<CustomFadeTransition> fadeOf(const flixel::FlxStateRef& screen) {
        return std::dynamic_pointer_cast<CustomFadeTransition>(screen->subState);
    }
    static bool isCurrent(const flixel::FlxStateRef& screen) { return FlxG::state() == screen; }
};

}  // namespace

TEST_F(CustomFadeTransitionTest, CurtainIsSizedToTheCameraZoom) {
    struct Case {
        double zoom;
        double width, height, x;
    } cases[] = {
        {1, 1280, 720, 0}, {0.9, 1422, 800, -71}, {2, 1280, 720, 0}, {0.01, 25600, 14400, -12160},
    };
    // The size is the screen divided by the zoom, with the zoom held between 0.05 and 1. At 0.9
    // the width is 1280 / 0.9 = 1422 and x is (1280 - 1422) / 2 = -71, which centres it. Zoom 2
    // counts as 1, and 0.01 counts as 0.05, giving 1280 / 0.05 = 25600.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        FlxG::camera()->zoom = c.zoom;
        for (bool in : {true, false}) {
            CustomFadeTransition fade(0.6, in);
            EXPECT_DOUBLE_EQ(fade.transGradient->width, c.width);
            EXPECT_DOUBLE_EQ(fade.transGradient->height, c.height);
            EXPECT_DOUBLE_EQ(fade.transBlack->width, c.width);
            EXPECT_DOUBLE_EQ(fade.transBlack->height, c.height + 400);
            EXPECT_DOUBLE_EQ(fade.transGradient->x, c.x);
            EXPECT_DOUBLE_EQ(fade.transBlack->x, c.x);
            // The fade-in starts higher by the 400 extra pixels of the box. At zoom 1 that is
            // -1120, against -720 for the fade-out.
            EXPECT_DOUBLE_EQ(fade.transGradient->y, in ? -(c.height + 400) : -c.height);
            EXPECT_EQ(fade.transGradient->scrollFactor->x, 0);
            EXPECT_EQ(fade.transBlack->scrollFactor->y, 0);
            // The gradient first, so the box draws above it.
            ASSERT_EQ(fade.members.size(), 2u);
            EXPECT_EQ(fade.members[0], fade.transGradient);
            EXPECT_EQ(fade.isTransIn, in);
            // Only the fade-out keeps its tween in leTween; a fade-in leaves the field null
            // although it has a tween running too.
            EXPECT_EQ(fade.leTween == nullptr, in);
            fade.destroy();
        }
    }
    FlxG::camera()->zoom = 1;
}

TEST_F(CustomFadeTransitionTest, GradientRunsTowardsTheBlackBox) {
    CustomFadeTransition in(0.7, true), out(0.6, false);
    // Fade-in: clear at the top, black at the bottom (the box hangs below); fade-out the reverse.
    EXPECT_EQ(in.transGradient->getPixel32(0, 0) >> 24, 0u);
    // Shifting right by 24 leaves the alpha byte of the pixel: 0 is clear and 0xFF is opaque.
    EXPECT_EQ(in.transGradient->getPixel32(0, in.transGradient->frameHeight - 1) >> 24, 0xFFu);
    EXPECT_EQ(out.transGradient->getPixel32(0, 0) >> 24, 0xFFu);
    EXPECT_EQ(out.transGradient->getPixel32(0, out.transGradient->frameHeight - 1) >> 24, 0u);
    EXPECT_EQ(in.transBlack->getPixel32(0, 0), 0xFF000000u);
    in.destroy();
    out.destroy();
}

// A new screen opens with a 0.7-second fade-in: the gradient moves from -1120 to 770 at a
// constant speed with the box below it, and the fade closes itself at the end.
TEST_F(CustomFadeTransitionTest, FadeInSlidesDownAndCloses) {
    auto screen = std::make_shared<BeatProbe>();
    FlxG::switchState(screen);
    step();
    auto fade = fadeOf(screen);
    ASSERT_TRUE(fade);
    ASSERT_TRUE(fade->isTransIn);
    std::vector<double> ys;
    // The limit of 100 ends the loop if the fade never closes, so the test fails on the checks
    // below instead of hanging.
    while (screen->subState == fade && ys.size() < 100) {
        step();
        ys.push_back(fade->transGradient->y);
        if (screen->subState == fade) {
            // The tweens move after the overlays' update, so the box catches up on the next one.
            fade->update(0);
            EXPECT_DOUBLE_EQ(fade->transBlack->y, fade->transGradient->y + fade->transGradient->height);
        }
    }
    EXPECT_EQ(screen->subState, nullptr);
    EXPECT_NEAR(ys.size(), 42, 1);
    EXPECT_DOUBLE_EQ(fade->transGradient->y.get(), 770);
    // The path is 770 + 1120 = 1890 pixels in 42 frames, or 45 a frame. The last difference is
    // left out because the final frame may cover less than a full step.
    for (std::size_t i = 1; i + 1 < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 1890.0 / 42, 1e-6) << i;
}

// switchState: a 0.6-second fade-out over the current screen, then the switch, then the new
// screen's own fade-in. The screen below is held while the fade runs.
TEST_F(CustomFadeTransitionTest, SwitchPlaysTheFadeOutThenTheNewScreenFadesIn) {
    auto first = shown("first");
    auto next = std::make_shared<BeatProbe>("next");
    MusicBeatState::switchState(next);
    step();
    auto fade = fadeOf(first);
    ASSERT_TRUE(fade);
    EXPECT_FALSE(fade->isTransIn);
    fade->update(0);
    // In a fade-out the box sits above the gradient, so its bottom edge meets the gradient's top.
    // In a fade-in it hangs below instead.
    EXPECT_DOUBLE_EQ(fade->transBlack->y, fade->transGradient->y - fade->transBlack->height);
    // The 1 stands for the step already run above. The 0.6 s fade takes 36 frames, and the bounds
    // leave up to two more for the switch itself.
    const int frames = 1 + framesUntil([&] { return next->timesCreated > 0; });
    EXPECT_GE(frames, 36);
    EXPECT_LE(frames, 38);
    EXPECT_TRUE(isCurrent(next));
    // The test still holds the old fade, so its final position can be read after the switch has
    // taken place.
    EXPECT_DOUBLE_EQ(fade->transGradient->y.get(), 770);
    auto fadeIn = fadeOf(next);
    ASSERT_TRUE(fadeIn);
    EXPECT_TRUE(fadeIn->isTransIn);
    EXPECT_EQ(first->subState, nullptr);
}

TEST_F(CustomFadeTransitionTest, SkipFlagsAreClearedWhereUsed) {
    struct Case {
        bool skipIn, skipOut;
        bool fadeOut, fadeIn;
    } cases[] = {{false, false, true, true}, {true, false, false, true}, {false, true, true, false}, {true, true, false, false}};
    // Going by the results, skipNextTransIn drops the fade-out of the old screen, and
    // skipNextTransOut drops the fade-in of the new one. The first is cleared inside switchState.
    // The second has to survive that call, since it is read only when the new screen is created,
    // and is cleared there.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skipIn << c.skipOut);
        shown();
        auto next = std::make_shared<BeatProbe>();
        FlxTransitionableState::skipNextTransIn = c.skipIn;
        FlxTransitionableState::skipNextTransOut = c.skipOut;
        MusicBeatState::switchState(next);
        EXPECT_FALSE(FlxTransitionableState::skipNextTransIn);
        EXPECT_EQ(FlxTransitionableState::skipNextTransOut, c.skipOut);
        const int frames = framesUntil([&] { return next->timesCreated > 0; });
        if (c.fadeOut) {
            EXPECT_GE(frames, 36);
        } else {
            // Without a fade-out the switch is done on the very next frame.
            EXPECT_EQ(frames, 1);
        }
        EXPECT_EQ(fadeOf(next) != nullptr, c.fadeIn);
        EXPECT_FALSE(FlxTransitionableState::skipNextTransOut);
    }
}

// The fade-out calls its callback when it completes and would again when destroyed with the
// old screen: a reset still makes exactly one fresh screen, which stays.
TEST_F(CustomFadeTransitionTest, ResetMakesOneFreshScreenWithoutItsArguments) {
    auto old = shown("given");
    // Fixes the starting count, so that 2 at the end means the reset built one screen and no more.
    ASSERT_EQ(BeatProbe::constructed, 1);
    MusicBeatState::resetState();
    framesUntil([&] { return !isCurrent(old); });
    auto fresh = std::dynamic_pointer_cast<BeatProbe>(FlxG::state());
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old);
    // The reset builds the class anew without arguments, so the tag "given" is lost and the
    // default empty one appears.
    EXPECT_EQ(fresh->tag, "");
    // Runs past the 42 frames of the new screen's fade-in, so a late second callback would have
    // time to replace the screen.
    step(120);
    EXPECT_EQ(FlxG::state(), fresh);
    EXPECT_EQ(BeatProbe::constructed, 2);
    EXPECT_EQ(fresh->timesCreated, 1);
    EXPECT_TRUE(old->isDestroyed());
}

TEST_F(CustomFadeTransitionTest, SwitchingToTheSameTargetAfterTheFadeHappensOnce) {
    auto first = shown();
    auto next = std::make_shared<BeatProbe>();
    MusicBeatState::switchState(next);
    framesUntil([&] { return isCurrent(next); });
    // Leaves time for a repeated switch to the same object, which would show as a second creation
    // or as a destroyed screen.
    step(120);
    EXPECT_TRUE(isCurrent(next));
    EXPECT_EQ(next->timesCreated, 1);
    EXPECT_FALSE(next->isDestroyed());
}

// A second request during a running fade-out replaces it: the old fade, destroyed, switches to
// the newest target at once, and that target opens once.
TEST_F(CustomFadeTransitionTest, SecondRequestDuringTheFadeSwitchesToItAtOnce) {
    auto first = shown();
    auto b = std::make_shared<BeatProbe>("b");
    auto c = std::make_shared<BeatProbe>("c");
    MusicBeatState::switchState(b);
    step(10);
    MusicBeatState::switchState(c);
    // Ten of the 36 frames have passed, so a switch after 2 more shows that the rest of the fade
    // was not waited for.
    EXPECT_EQ(framesUntil([&] { return isCurrent(c); }), 2);
    step(120);
    EXPECT_TRUE(isCurrent(c));
    EXPECT_EQ(c->timesCreated, 1);
    EXPECT_EQ(b->timesCreated, 0);
}

TEST_F(CustomFadeTransitionTest, FadeOutReplacedByAnotherOverlaySwitchesAtOnce) {
    auto first = shown();
    auto next = std::make_shared<BeatProbe>();
    MusicBeatState::switchState(next);
    step(5);
    // The new overlay takes the fade's place and the fade is destroyed before it is done. Its
    // callback must still run then, or the requested switch would be lost.
    first->openSubState(std::make_shared<MusicBeatSubstate>());
    EXPECT_EQ(framesUntil([&] { return isCurrent(next); }), 2);
    EXPECT_EQ(next->timesCreated, 1);
}

TEST_F(CustomFadeTransitionTest, FadeOutWithoutCallbackStaysCovering) {
    auto screen = shown();
    screen->openSubState(std::make_shared<CustomFadeTransition>(0.6, false));
    step(60);
    EXPECT_TRUE(isCurrent(screen));
    auto fade = fadeOf(screen);
    ASSERT_TRUE(fade);
    EXPECT_DOUBLE_EQ(fade->transGradient->y.get(), 770);
    // The box is 720 + 400 = 1120 high and ends at 770 - 1120 = -350. It reaches from -350 to 770
    // and so covers the whole 720-pixel screen until something closes the fade.
    EXPECT_DOUBLE_EQ(fade->transBlack->y.get(), -350);
}

TEST_F(CustomFadeTransitionTest, NextCameraServesOneFade) {
    shown();
    auto cam = std::make_shared<flixel::FlxCamera>();
    FlxG::cameras->add(cam, false);
    CustomFadeTransition::nextCamera = cam;
    auto next = std::make_shared<BeatProbe>();
    MusicBeatState::switchState(next);
    // The request uses up the camera at once, so a later fade cannot pick it up by accident.
    EXPECT_EQ(CustomFadeTransition::nextCamera, nullptr);
    auto fade = fadeOf(FlxG::state());
    // The overlay is attached on the next frame, so the fade has to be looked up after this step.
    step();
    fade = fadeOf(FlxG::state());
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->transBlack->getCameras(), std::vector<flixel::FlxCameraRef>{cam});
    EXPECT_EQ(fade->transGradient->getCameras(), std::vector<flixel::FlxCameraRef>{cam});
    framesUntil([&] { return isCurrent(next); });
    auto fadeIn = fadeOf(next);
    ASSERT_TRUE(fadeIn);
    // With nextCamera already cleared, the fade-in falls back to the default camera.
    EXPECT_EQ(fadeIn->transBlack->getCameras(), std::vector<flixel::FlxCameraRef>{FlxG::camera()});
}

TEST_F(CustomFadeTransitionTest, DestroyStopsBothTweens) {
    auto tweens = flixel::FlxTween::globalManager();
    const auto before = tweens->count();
    for (bool in : {true, false}) {
        auto fade = std::make_shared<CustomFadeTransition>(0.7, in);
        // Each direction adds one tween to the global manager, and destroy has to take it out
        // again. A tween left there would go on moving the sprites of a dead fade.
        EXPECT_EQ(tweens->count(), before + 1);
        fade->destroy();
        EXPECT_EQ(tweens->count(), before);
        // A repeated destroy has to be harmless as well.
        fade->destroy();
    }
}

TEST_F(CustomFadeTransitionTest, ReachableByName) {
    auto screen = shown();
    const rt::ClassInfo* cls = rt::resolveClass("CustomFadeTransition");
    ASSERT_NE(cls, nullptr);
    // The second argument is false, which makes a fade-out. A fade-in would leave leTween null and
    // fail the isObject check below.
    auto made = rt::createInstance(cls, std::vector<rt::Value>{rt::Value(0.6), rt::Value(false)});
    ASSERT_TRUE(made.ok());
    for (const char* name : {"leTween", "transBlack", "transGradient"})
        EXPECT_TRUE(rt::getField(made.value, name).isObject()) << name;
    EXPECT_EQ(rt::getField(made.value, "isTransIn"), rt::Value(false));
    EXPECT_EQ(rt::getField(made.value, "curStep"), rt::Value(0));
    // A script's own finish callback, called once the fade-out is done.
    int calls = 0;
    CustomFadeTransition::finishCallback = [&] { ++calls; };
    EXPECT_TRUE(rt::getStatic(cls, "finishCallback").isFunction());
    screen->openSubState(made.value.asObjectOf<CustomFadeTransition>());
    step(60);
    EXPECT_EQ(calls, 1);
    // Closing the overlay after the fade is complete must not run the callback a second time.
    screen->closeSubState();
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(rt::setStatic(cls, "nextCamera", rt::Value()));
}
