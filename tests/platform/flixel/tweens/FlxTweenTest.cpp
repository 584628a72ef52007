/*
 * Drives tweens by hand, without a running game. The fixture's tests create tweens through
 * FlxTween, which lists them in one global manager, and then move time forward with step(). The
 * expected numbers follow from the start value, the end value and the elapsed share of the
 * duration. Because the manager is shared by the whole process, the fixture empties it before and
 * after each test.
 */
#include "platform/flixel/tweens/FlxTween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "platform/flixel/tweens/FlxTweenManager.h"
#include "platform/flixel/tweens/misc/ColorTween.h"
#include "runtime/reflect/Reflect.h"
#include "tests/platform/flixel/support/TweenTarget.h"

using namespace flixel;
using timetest::TweenTarget;

namespace {

class FlxTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This runs before every test in the same process, so the registrations are repeated and
        // have to tolerate that.
        timetest::registerTimeTestClasses();
        rt::registerClass<FlxEase>();
        rt::registerClass<FlxTweenType>();
        rt::registerClass<FlxTween>();
        rt::registerClass<ColorTween>();
        FlxTween::globalManager()->clear();
    }
    // Callbacks here capture locals of the test body by reference, so a tween left in the list
    // must not be updated once the body has returned.
    void TearDown() override { FlxTween::globalManager()->clear(); }
    static void step(double seconds) { FlxTween::globalManager()->update(seconds); }

    // gtest builds a new fixture object for each test, so no values carry over from one test's
    // target to the next.
    std::shared_ptr<TweenTarget> target = std::make_shared<TweenTarget>();
};

// Builds the kind of map a script would pass. The tests use it both for end values and for
// options.
rt::Value values(std::initializer_list<std::pair<const char*, rt::Value>> entries) {
    rt::Value m = rt::Value::map();
    for (const auto& [k, v] : entries) m.asMap()->set(k, v);
    return m;
}

}  // namespace

TEST_F(FlxTweenTest, WritesByNameThroughSettersAndLandsOnTheEndBeforeCompletion) {
    target->x = 10;
    std::vector<double> seenAtCompletion;
    TweenOptions o;
    o.onComplete = [&](FlxTween& t) {
        seenAtCompletion = {target->x, target->getAlpha(), target->scale->x};
        EXPECT_TRUE(t.finished());
    };
    // After a quarter of the run, x is 10 + 100 * 0.25 = 35, alpha is 1 - 0.8 * 0.25 = 0.8, and
    // the dotted name reaches into the nested scale, 0 + 3 * 0.25 = 0.75.
    auto t = FlxTween::tween(target, values({{"x", 110}, {"alpha", 0.2}, {"scale.x", 3}}), 1, o);
    step(0.25);
    EXPECT_DOUBLE_EQ(target->x, 35);
    EXPECT_DOUBLE_EQ(target->getAlpha(), 0.8);
    EXPECT_DOUBLE_EQ(target->scale->x, 0.75);
    // Each step may call the setter once only. The last step therefore has to write the end value
    // directly, not an overshoot followed by a correction.
    EXPECT_EQ(target->alphaWrites, 1);
    EXPECT_TRUE(seenAtCompletion.empty());
    step(0.8);  // past the end: clamps to the end values
    // This comparison is exact. In doubles 1 + (0.2 - 1) gives 0.19999999999999996, so the end
    // value itself must be written, not start plus range.
    EXPECT_EQ(seenAtCompletion, (std::vector<double>{110, 0.2, 3}));
    EXPECT_EQ(target->alphaWrites, 2);
    // The manager has dropped the finished tween; t keeps the object alive so that percent() can
    // still be read.
    EXPECT_EQ(FlxTween::globalManager()->count(), 0u);
    EXPECT_DOUBLE_EQ(t->percent(), 1);
}

TEST_F(FlxTweenTest, SetterClampsWhatTheTweenWrites) {
    FlxTween::tween(target, values({{"alpha", 3}}), 1);
    step(1);
    EXPECT_DOUBLE_EQ(target->getAlpha(), 1);  // the setter kept it in 0..1
}

TEST_F(FlxTweenTest, StartValuesAreReadWhenTheDelayEnds) {
    TweenOptions o;
    o.startDelay = 0.5;
    FlxTween::tween(target, values({{"x", 100}}), 1, o);
    step(0.25);
    EXPECT_DOUBLE_EQ(target->x, 0);
    target->x = 50;  // moved during the delay: the tween starts from here
    // This step uses up the delay exactly and leaves no time over, so the run begins at 0 and x
    // stays at 50.
    step(0.25);
    EXPECT_DOUBLE_EQ(target->x, 50);
    // Half of the way from 50 to 100 gives 75; a start value read at creation would have given 50.
    step(0.5);
    EXPECT_DOUBLE_EQ(target->x, 75);
}

// Runs one table row per type for two seconds in half-second steps. Half seconds are exact in
// binary, which allows the positions to be compared without a tolerance.
TEST_F(FlxTweenTest, TypesRepeatReverseAndStopAsDocumented) {
    struct Case {
        const char* name;
        std::int32_t type;
        double loopDelay;
        std::vector<double> expectedX;  // after each step of 0.5 s (duration 1, x 0 -> 100)
        int completions;
        bool finished;
        std::size_t listed;  // tweens still in the manager at the end
    };
    // Looping goes back to the first start value: the third step gives 50, whereas reading x again
    // at 100 would leave it there. With a loop delay of 0.5, pingpong spends the third step
    // waiting at 100 and is only halfway back after the fourth, hence one completion. The types
    // are flags, so PINGPONG | BACKWARD runs its first leg from 100 to 0.
    const Case cases[] = {
        {"oneshot", FlxTweenType::ONESHOT, 0, {50, 100, 100, 100}, 1, true, 0},
        {"persist", FlxTweenType::PERSIST, 0, {50, 100, 100, 100}, 1, true, 0},
        {"backward", FlxTweenType::BACKWARD, 0, {50, 0, 0, 0}, 1, true, 0},
        {"looping", FlxTweenType::LOOPING, 0, {50, 100, 50, 100}, 2, false, 1},
        {"pingpong", FlxTweenType::PINGPONG, 0, {50, 100, 50, 0}, 2, false, 1},
        {"pingpong with loop delay", FlxTweenType::PINGPONG, 0.5, {50, 100, 100, 50}, 1, false, 1},
        {"pingpong starting backward", FlxTweenType::PINGPONG | FlxTweenType::BACKWARD, 0, {50, 0, 50, 100}, 2,
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Looping and pingpong rows leave their tween listed. Without this it would go on writing
        // x in the next row and call a lambda whose counter no longer exists.
        FlxTween::globalManager()->clear();
        target->x = 0;
        int completions = 0;
        TweenOptions o;
        o.type = c.type;
        o.loopDelay = c.loopDelay;
        o.onComplete = [&](FlxTween&) { ++completions; };
        auto t = FlxTween::tween(target, values({{"x", 100}}), 1, o);
        std::vector<double> xs;
        for (std::size_t i = 0; i < c.expectedX.size(); ++i) {
            step(0.5);
            xs.push_back(target->x);
        }
        EXPECT_EQ(xs, c.expectedX);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(t->finished(), c.finished);
        EXPECT_EQ(FlxTween::globalManager()->count(), c.listed);
    }
}

TEST_F(FlxTweenTest, PersistCanBeStartedAgain) {
    TweenOptions o;
    o.type = FlxTweenType::PERSIST;
    int completions = 0;
    o.onComplete = [&](FlxTween&) { ++completions; };
    auto t = FlxTween::tween(target, values({{"x", 100}}), 1, o);
    step(1);
    target->x = 40;
    // A finished persist tween is no longer in the manager, as the table above shows with a count
    // of 0, so start() has to list it again. The second run goes from 40 to 100 and is at 40 + 60
    // * 0.5 = 70 halfway.
    t->start();  // start values are read again
    step(0.5);
    EXPECT_DOUBLE_EQ(target->x, 70);
    step(0.5);
    EXPECT_EQ(completions, 2);
}

TEST_F(FlxTweenTest, ColorTweenWritesRgbColorAndAlpha) {
    // From opaque black to transparent orange: halfway every channel is rounded half up.
    auto t = FlxTween::color(target, 1, static_cast<std::int32_t>(0xFF000000u), 0x00FF8000);
    step(0.5);
    // Red and alpha are both 127.5 halfway and round up to 128, or 0x80; green is 64, or 0x40. The
    // target's color takes the three RGB bytes only, and the alpha byte arrives as 128 / 255
    // through the alpha field.
    EXPECT_EQ(target->color, 0x804000);
    EXPECT_DOUBLE_EQ(target->getAlpha(), 128 / 255.0);
    EXPECT_EQ(static_cast<std::uint32_t>(std::static_pointer_cast<ColorTween>(t)->color), 0x80804000u);
    step(0.5);
    EXPECT_EQ(target->color, 0xFF8000);
    EXPECT_DOUBLE_EQ(target->getAlpha(), 0);
}

TEST_F(FlxTweenTest, ColorTweenWithoutSpriteOnlyComputesTheColor) {
    // A null sprite is accepted: there is nothing to write to, and the result is read from the
    // tween's own color.
    auto t = std::static_pointer_cast<ColorTween>(FlxTween::color(rt::Value(), 1, 0, 0x00FF00FF));
    step(1);
    EXPECT_EQ(t->color, 0x00FF00FF);
}

// An ease that gives NaN (a script's function) leaves the colour at its start instead of
// turning NaN channels into bytes.
TEST_F(FlxTweenTest, ColorTweenReadsANanScaleAsTheStart) {
    TweenOptions options;
    options.ease = [](double) { return std::nan(""); };
    auto t = std::static_pointer_cast<ColorTween>(FlxTween::color(target, 1, 0x11223344, 0x55667788, options));
    step(0.5);
    EXPECT_EQ(t->color, 0x11223344);
    // The top byte 0x11 is alpha, so it is left out of the target's color.
    EXPECT_EQ(target->color, 0x223344);
    EXPECT_EQ(ColorTween::interpolate(0x11223344, 0x55667788, std::nan("")), 0x11223344);
}

// A Float tween type from a script truncates and saturates like any Int written by name.
TEST(TweenOptions, FloatTypesTruncateAndSaturate) {
    const struct {
        double type;
        // The last Int is written as -2147483647 - 1 because the literal 2147483648 does not fit
        // an int.
        std::int32_t expected;
    } cases[] = {{2.9, 2}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}, {std::nan(""), 0}};
    for (const auto& c : cases) {
        rt::Value options = values({{"type", rt::Value(c.type)}});
        EXPECT_EQ(TweenOptions::fromValue(options).type, c.expected) << c.type;
    }
}

TEST_F(FlxTweenTest, CallbacksMayCancelStartAndDestroyTweens) {
    auto other = std::make_shared<TweenTarget>();
    std::shared_ptr<FlxTween> started;
    std::shared_ptr<FlxTween> victim = FlxTween::tween(other, values({{"y", 100}}), 10);
    TweenOptions o;
    o.type = FlxTweenType::LOOPING;
    int completions = 0;
    o.onComplete = [&](FlxTween& self) {
        ++completions;
        // Cancelling inside onComplete has to win over the restart that a looping tween would make
        // after the callback.
        self.cancel();    // a looping tween stopping itself
        victim->cancel(); // and another tween
        // This adds to the manager while it is walking its tweens, so the walk has to cope with a
        // list that grows.
        started = FlxTween::tween(other, values({{"x", 10}}), 1);
    };
    FlxTween::tween(target, values({{"x", 100}}), 1, o);
    step(1);
    EXPECT_EQ(completions, 1);
    // The value is read rather than computed, so the test doesn't depend on whether the victim was
    // updated before or after the callback.
    const double yAtCancel = other->y;
    step(1);
    EXPECT_EQ(completions, 1);           // cancelled: no more runs
    EXPECT_DOUBLE_EQ(other->y, yAtCancel);  // the victim stopped where it was
    EXPECT_DOUBLE_EQ(other->x, 10);     // the tween started in the callback ran
    EXPECT_TRUE(started->finished());

    // Destroying from inside its own update callback.
    TweenOptions d;
    // The halfway value 2.5 is already written when onUpdate runs. The second step must neither
    // write y nor touch the destroyed tween's state.
    d.onUpdate = [](FlxTween& self) { self.destroy(); };
    auto t = FlxTween::tween(target, values({{"y", 5}}), 1, d);
    step(0.5);
    step(0.5);
    EXPECT_TRUE(t->isDestroyed());
    EXPECT_DOUBLE_EQ(target->y, 2.5);
}

TEST_F(FlxTweenTest, InactiveTweensPauseAndCancelSkipsCompletion) {
    int completions = 0;
    TweenOptions o;
    o.onComplete = [&](FlxTween&) { ++completions; };
    auto t = FlxTween::tween(target, values({{"x", 100}}), 1, o);
    step(0.5);
    t->active = false;
    // Time that passes while inactive is dropped, not saved up: after these 5 seconds the run
    // resumes at 0.5, and another 0.25 brings x to 75.
    step(5);
    EXPECT_DOUBLE_EQ(target->x, 50);
    t->active = true;
    step(0.25);
    EXPECT_DOUBLE_EQ(target->x, 75);
    t->cancel();
    step(1);
    EXPECT_DOUBLE_EQ(target->x, 75);
    EXPECT_EQ(completions, 0);
    // A cancelled tween also reports finished, so finished() alone does not tell that onComplete
    // ran.
    EXPECT_TRUE(t->finished());
}

TEST_F(FlxTweenTest, EaseShapesTheScale) {
    TweenOptions o;
    // quadIn squares the time share: 0.5 becomes 0.25, which puts x at 25.
    o.ease = &FlxEase::quadIn;
    FlxTween::tween(target, values({{"x", 100}}), 1, o);
    step(0.5);
    EXPECT_DOUBLE_EQ(target->x, 25);
}

TEST_F(FlxTweenTest, NumTweenFeedsAFunction) {
    std::vector<double> got;
    FlxTween::num(1, 0, 2, {}, [&](double v) { got.push_back(v); });
    step(1);
    step(1);
    // The function is called once per step and not at creation: 1 to 0 over two seconds gives 0.5,
    // then 0.
    EXPECT_EQ(got, (std::vector<double>{0.5, 0}));
}

TEST_F(FlxTweenTest, CancelTweensOfStopsOnlyThatObjectsTweens) {
    auto other = std::make_shared<TweenTarget>();
    FlxTween::tween(target, values({{"x", 100}}), 1);
    FlxTween::tween(target, values({{"y", 100}}), 1);
    FlxTween::tween(other, values({{"x", 100}}), 1);
    // x and y are driven by separate tweens, so naming y stops one and leaves the other running.
    FlxTween::cancelTweensOf(target, {"y"});
    step(0.5);
    EXPECT_DOUBLE_EQ(target->x, 50);
    EXPECT_DOUBLE_EQ(target->y, 0);
    // Without field names every tween of the object stops, while the one on other reaches its end.
    FlxTween::cancelTweensOf(target);
    step(0.5);
    EXPECT_DOUBLE_EQ(target->x, 50);
    EXPECT_DOUBLE_EQ(other->x, 100);
}

TEST_F(FlxTweenTest, ScriptsTweenByNameWithOptionsAndEaseByName) {
    const rt::ClassInfo* tweenClass = rt::resolveClass("flixel.tweens.FlxTween");
    const rt::ClassInfo* easeClass = rt::resolveClass("flixel.tweens.FlxEase");
    ASSERT_NE(tweenClass, nullptr);
    ASSERT_NE(easeClass, nullptr);
    rt::Value completedWith;
    rt::Value options = values({
        {"ease", rt::getStatic(easeClass, "quadOut")},
        {"type", rt::getStatic(rt::resolveClass("flixel.tweens.FlxTweenType"), "ONESHOT")},
        {"onComplete", rt::Value(rt::Function::make("done", [&](std::span<const rt::Value> a) {
             // The script's callback gets the tween as its first argument; it is kept to be
             // compared below with the value that the call returned.
             completedWith = a.empty() ? rt::Value() : a[0];
             return rt::Value();
         }))},
    });
    const rt::Value args[] = {rt::Value(target), values({{"x", 100}}), 2.0, options};
    rt::CallResult r = rt::callStatic(tweenClass, "tween", args);
    ASSERT_TRUE(r.ok());
    step(1);
    EXPECT_DOUBLE_EQ(target->x, 75);  // quadOut at one half
    // percent is the plain share of time, 1 of 2 seconds. The ease shows only in x, which is
    // already at 75.
    EXPECT_DOUBLE_EQ(rt::getField(r.value, "percent").toFloat(), 0.5);
    step(1);
    EXPECT_TRUE(completedWith == r.value);
    EXPECT_TRUE(rt::getField(r.value, "finished").asBool());
}

TEST_F(FlxTweenTest, StructureFieldsStayByNameAndDestroyedObjectsTakeNoWrites) {
    // A field that appears during the delay is tweened from where it is when the run begins; one
    // that changes type during the run is written as a number again.
    rt::Value structure = values({{"x", 0}});
    TweenOptions o;
    o.startDelay = 0.5;
    // y does not exist yet, so a missing field must not make the creation fail.
    FlxTween::tween(structure, values({{"x", 100}, {"y", 20}}), 1, o);
    step(0.25);
    structure.asMap()->set("y", rt::Value(10));
    // Half of this step finishes the delay and the other 0.25 goes into the run: x is at 25, and y
    // at 10 + (20 - 10) * 0.25 = 12.5.
    step(0.5);
    EXPECT_DOUBLE_EQ(structure.asMap()->get("x").toFloat(), 25);
    EXPECT_DOUBLE_EQ(structure.asMap()->get("y").toFloat(), 12.5);
    structure.asMap()->set("x", rt::Value("text"));
    // The kept start value and range are used, not the text now in the field, so x continues at
    // 50.
    step(0.25);
    EXPECT_DOUBLE_EQ(structure.asMap()->get("x").toFloat(), 50);

    // An object destroyed mid-run keeps what it had; its tween runs out harmlessly.
    platform::registerClasses();
    auto sprite = std::make_shared<FlxSprite>();
    auto t = FlxTween::tween(rt::Value(sprite), values({{"x", 100}, {"alpha", 0}}), 1);
    step(0.5);
    EXPECT_DOUBLE_EQ(sprite->x, 50);
    // Destroying the sprite doesn't cancel its tween. The tween goes on counting time and
    // finishes, but its writes no longer land.
    sprite->destroy();
    step(0.25);
    EXPECT_DOUBLE_EQ(sprite->x, 50);
    EXPECT_DOUBLE_EQ(sprite->alpha, 0.5);
    step(0.5);
    EXPECT_TRUE(t->finished());
}

TEST_F(FlxTweenTest, ATweenCancelledDuringTheWalkIsSkippedAndLivesUntilTheWalkEnds) {
    std::weak_ptr<FlxTween> later;
    bool aliveAfterCancel = false;
    TweenOptions o;
    o.onUpdate = [&](FlxTween&) {
        if (auto t = later.lock()) t->cancel();
        // The pointer locked above is released when the if ends, so if later has not expired here,
        // the manager is still holding it for the walk.
        aliveAfterCancel = !later.expired();
    };
    // This tween has to be created first, so that its callback cancels the other one before the
    // walk gets there; otherwise y would already have been written.
    FlxTween::tween(target, values({{"x", 100}}), 1, o);
    later = FlxTween::tween(target, values({{"y", 100}}), 1);  // held by the manager alone
    step(0.5);
    EXPECT_TRUE(aliveAfterCancel);
    EXPECT_TRUE(later.expired());
    EXPECT_DOUBLE_EQ(target->x, 50);
    EXPECT_DOUBLE_EQ(target->y, 0);
}
