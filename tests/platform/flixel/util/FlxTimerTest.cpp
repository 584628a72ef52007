/*
 * Drives timers by hand-fed frame times, without a real clock, and records what callbacks see.
 * Starting a timer lists it with its manager, whose update advances it and calls back for each
 * loop that falls due; finishing or cancelling takes it off the list. Several tests cancel, reset
 * or destroy the timer from inside its own callback, where the update loop must notice the change
 * before going on.
 */
#include "platform/flixel/util/FlxTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/flixel/util/FlxTimerManager.h"

using flixel::FlxTimer;
using flixel::FlxTimerManager;

namespace {

// What a callback saw.
struct Call {
    std::int32_t loopsLeft;
    std::int32_t elapsedLoops;
    bool finished;
    bool operator==(const Call&) const = default;
};

class FlxTimerTest : public ::testing::Test {
protected:
    // Members are initialised in order of declaration, and the timer is built from the manager, so
    // the manager must come first.
    std::shared_ptr<FlxTimerManager> manager = std::make_shared<FlxTimerManager>();
    std::shared_ptr<FlxTimer> timer = std::make_shared<FlxTimer>(manager);
    std::vector<Call> calls;
    FlxTimer::Callback record = [this](FlxTimer& t) { calls.push_back({t.loopsLeft(), t.elapsedLoops(), t.finished}); };
};

}  // namespace

TEST_F(FlxTimerTest, LoopsFallingDueInOneFrameEachCallBackThatFrame) {
    timer->start(1, record, 3);
    manager->update(0.5);
    EXPECT_TRUE(calls.empty());
    EXPECT_DOUBLE_EQ(timer->progress(), 0.5);
    manager->update(3);  // 3.5 s in: all three loops are due
    // At 3.5 s the loops due at 1, 2 and 3 s run in turn. The counters are updated before each
    // call, and finished is already true inside the last one.
    EXPECT_EQ(calls, (std::vector<Call>{{2, 1, false}, {1, 2, false}, {0, 3, true}}));
    EXPECT_TRUE(timer->finished);
    EXPECT_EQ(manager->count(), 0u);
    manager->update(5);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(FlxTimerTest, ZeroLoopsRepeatUntilCancelledInsideTheCallback) {
    timer->start(0.5, [&](FlxTimer& t) {
        record(t);
        // Ten seconds would hold 20 loops of 0.5 s; cancelling in the second must stop the rest
        // within the same update.
        if (t.elapsedLoops() == 2) t.cancel();
    }, 0);
    manager->update(10);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(timer->finished);
    EXPECT_FALSE(timer->active);
    EXPECT_EQ(manager->count(), 0u);
}

TEST_F(FlxTimerTest, ResetInsideTheLastCallbackRunsAgain) {
    int runs = 0;
    timer->start(1, [&](FlxTimer& t) {
        // Only the first run resets, or the timer would never finish. The reset happens inside
        // what was the last loop, so the update must not mark the timer finished or unlist it
        // afterwards.
        if (++runs == 1) t.reset(2);
    });
    manager->update(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(timer->finished);
    EXPECT_DOUBLE_EQ(timer->time, 2);
    manager->update(1.5);
    EXPECT_EQ(runs, 1);
    manager->update(0.5);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(timer->finished);
}

TEST_F(FlxTimerTest, DestroyInsideTheCallbackStopsEverything) {
    timer->start(0.1, [&](FlxTimer& t) {
        record(t);
        t.destroy();
    }, 5);
    manager->update(1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(timer->isDestroyed());
    // Starting a destroyed timer must do nothing, so the count stays at 1 after another two
    // seconds.
    timer->start(1, record);  // inert after destroy
    manager->update(2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(FlxTimerTest, InactiveTimersPauseAndResetRestartsAfterFinishing) {
    timer->start(1, record, 1);
    manager->update(0.5);
    timer->active = false;
    // Time passed while inactive is not counted: elapsed time resumes from 0.5 and reaches 0.75
    // after the next 0.25 s.
    manager->update(10);
    EXPECT_TRUE(calls.empty());
    timer->active = true;
    manager->update(0.25);
    EXPECT_DOUBLE_EQ(timer->elapsedTime(), 0.75);
    EXPECT_DOUBLE_EQ(timer->timeLeft(), 0.25);
    manager->update(0.25);
    EXPECT_EQ(calls.size(), 1u);
    // Finishing took the timer off the manager's list, so reset has to list it again, with the
    // same time and callback.
    timer->reset();
    EXPECT_EQ(manager->count(), 1u);
    manager->update(1);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(FlxTimerTest, ZeroTimeTimersRunOneLoopPerUpdate) {
    timer->start(0, record, 0);
    manager->update(0.016);
    manager->update(0.016);
    // A zero loop time is always due, so it is limited to one loop per update instead of repeating
    // without end.
    EXPECT_EQ(calls.size(), 2u);
}

// A loop time far below the frame's length (1e-20 s cannot even be counted down from 0.016 s)
// runs a bounded number of loops per update instead of hanging the frame.
TEST_F(FlxTimerTest, TinyLoopTimesRunABoundedNumberOfLoopsPerUpdate) {
    for (double time : {1e-20, 1e-9}) {
        int count = 0;
        timer->start(time, [&](FlxTimer&) { ++count; }, 0);
        manager->update(0.016);
        EXPECT_EQ(count, FlxTimer::kMaxLoopsPerUpdate) << time;
        // 0.016 s holds 16 million loops of 1e-9 s, so the cap is reached in both cases. The time
        // left over must not pile up for later updates, hence less than one loop's worth remains.
        EXPECT_LT(timer->elapsedTime(), time) << time;
        EXPECT_FALSE(timer->finished);
    }
}

TEST_F(FlxTimerTest, ClearDestroysEveryTimerOfTheManager) {
    auto second = std::make_shared<FlxTimer>(manager);
    timer->start(1, record);
    second->start(1, record);
    // Clearing destroys the timers as well as unlisting them, so neither can be started again.
    manager->clear();
    manager->update(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(timer->isDestroyed());
    EXPECT_TRUE(second->isDestroyed());
}
