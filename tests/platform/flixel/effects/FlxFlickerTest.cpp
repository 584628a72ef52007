/*
 * Runs flickers on a plain target object by stepping the global timer manager by hand, so no real
 * time passes and each toggle falls on a known step. A flicker lives in that manager as a timer,
 * which is why the tests read its progress from the target's visibility and from what is left in
 * the manager.
 */
#include "platform/flixel/effects/FlxFlicker.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/flixel/util/FlxTimer.h"
#include "platform/flixel/util/FlxTimerManager.h"
#include "tests/platform/flixel/support/TweenTarget.h"

using flixel::FlxFlicker;
using flixel::FlxTimer;
using timetest::TweenTarget;

namespace {

// The timer manager is global, so it is emptied on both sides of a test: a leftover timer would
// also advance in the next test's steps and spoil its timer count.
class FlxFlickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        timetest::registerTimeTestClasses();
        FlxTimer::globalManager()->clear();
    }
    void TearDown() override { FlxTimer::globalManager()->clear(); }
    static void step(double seconds) { FlxTimer::globalManager()->update(seconds); }

    std::shared_ptr<TweenTarget> target = std::make_shared<TweenTarget>();
};

}  // namespace

TEST_F(FlxFlickerTest, TogglesVisibleThenEndsWithTheChosenVisibility) {
    struct Case {
        bool endVisibility;
    };
    for (Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.endVisibility);
        target->visible = true;
        int completions = 0;
        int progress = 0;
        FlxFlicker::flicker(target, 1, 0.25, c.endVisibility, true, [&](FlxFlicker&) { ++completions; },
                            [&](FlxFlicker&) { ++progress; });
        // One second at 0.25 gives four ticks. The first three flip true to false, true, false;
        // the fourth ends the flicker and sets endVisibility instead, yet still counts as
        // progress.
        std::vector<bool> seen;
        for (int i = 0; i < 3; ++i) {
            step(0.25);
            seen.push_back(target->visible);
        }
        EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
        EXPECT_TRUE(FlxFlicker::isFlickering(target));
        step(0.25);
        EXPECT_EQ(target->visible, c.endVisibility);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(progress, 4);
        EXPECT_FALSE(FlxFlicker::isFlickering(target));
        step(1);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(FlxFlickerTest, WithoutForceRestartTheRunningFlickerIsKept) {
    auto first = FlxFlicker::flicker(target, 1, 0.25);
    auto kept = FlxFlicker::flicker(target, 5, 0.1, true, false);
    EXPECT_EQ(first, kept);
    auto replaced = FlxFlicker::flicker(target, 5, 0.1, true, true);
    EXPECT_NE(first, replaced);
    // One step of 0.1 hides the target only if the replacement's interval is in force; the first
    // flicker would wait until 0.25.
    step(0.1);
    EXPECT_FALSE(target->visible);
}

TEST_F(FlxFlickerTest, StopFlickeringLeavesTheObjectVisible) {
    FlxFlicker::flicker(target, 0, 0.1, false);  // no duration: until stopped
    step(1.05);
    EXPECT_TRUE(FlxFlicker::isFlickering(target));
    step(0.1);
    FlxFlicker::stopFlickering(target);
    EXPECT_TRUE(target->visible);
    EXPECT_FALSE(FlxFlicker::isFlickering(target));
    EXPECT_EQ(FlxTimer::globalManager()->count(), 0u);
}
