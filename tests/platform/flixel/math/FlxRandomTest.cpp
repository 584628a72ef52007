/*
 * Checks that the random source repeats itself from a seed, keeps its draws in range, and is
 * reachable by name and through FlxG. Fixed seeds make each run of these tests draw the same
 * values, so the checks over many draws do not fail now and then. The last test builds an
 * application from engine options and changes the process-wide date and save storage, which it
 * puts back at its end.
 */
#include "platform/flixel/math/FlxRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/lime/app/Application.h"
#include "runtime/date/Date.h"
#include "runtime/reflect/Path.h"
#include "runtime/reflect/Reflect.h"

using flixel::FlxRandom;

TEST(FlxRandom, ASeedReproducesTheRun) {
    // Mixes the three kinds of draw, so two runs match only if each kind moves the state on in the
    // same way; 20 rounds give 60 values compared exactly.
    auto draw = [](FlxRandom& r) {
        std::vector<double> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(r.randInt(-50, 50));
            out.push_back(r.randFloat(0, 10));
            out.push_back(r.randBool(30) ? 1 : 0);
        }
        return out;
    };
    FlxRandom a(1234), b(1234), c(1235);
    std::vector<double> first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));

    // currentSeed is the whole state: restoring it resumes the same sequence.
    FlxRandom r(99);
    // One draw first moves the state on, so that the saved seed is a point inside the sequence and
    // not its start.
    r.randInt();
    std::int32_t saved = r.getCurrentSeed();
    std::vector<double> tail = draw(r);
    r.setCurrentSeed(saved);
    EXPECT_EQ(draw(r), tail);
    // Setting initialSeed restarts from the beginning.
    r.setInitialSeed(1234);
    EXPECT_EQ(draw(r), first);
    // Drawing moves only the current seed; the initial one still reads 1234 after 60 values.
    EXPECT_EQ(r.getInitialSeed(), 1234);
}

// The set of values seen must equal the allowed set, which catches both a value outside the range
// and one that never comes up. Excludes may repeat or lie outside the range, like the 9 in -2..2.
TEST(FlxRandom, IntRangeIncludesBothEndsAndHonoursExcludes) {
    FlxRandom r(7);
    struct Case {
        std::int32_t min, max;
        std::vector<std::int32_t> excludes;
        std::set<std::int32_t> allowed;
    } cases[] = {
        {0, 3, {}, {0, 1, 2, 3}},
        {3, 0, {}, {0, 1, 2, 3}},  // swapped bounds
        {-2, 2, {0, -2, 9}, {-1, 1, 2}},
        {5, 5, {}, {5}},
        {1, 4, {2, 2, 3}, {1, 4}},
    };
    for (const Case& c : cases) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < 400; ++i) seen.insert(r.randInt(c.min, c.max, c.excludes));
        EXPECT_EQ(seen, c.allowed) << c.min << ".." << c.max;
    }
    // The full 32-bit span does not overflow.
    for (int i = 0; i < 100; ++i) r.randInt(-0x7FFFFFFF - 1, 0x7FFFFFFF);
    // Everything excluded: min, never a hang.
    EXPECT_EQ(r.randInt(1, 2, {1, 2}), 1);
}

TEST(FlxRandom, FloatBoolSignAndCollections) {
    FlxRandom r(11);
    for (int i = 0; i < 1000; ++i) {
        // The lower bound can be drawn and the upper one cannot, unlike randInt; equal bounds give
        // that bound.
        double f = r.randFloat(-1, 1);
        EXPECT_GE(f, -1);
        EXPECT_LT(f, 1);
    }
    EXPECT_EQ(r.randFloat(2, 2), 2);
    int trues = 0;
    // The chance is a percentage: 0 never gives true and 100 always does. The count is still 0
    // after this loop, so the next one must add exactly 1000.
    for (int i = 0; i < 1000; ++i) trues += r.randBool(0) ? 1 : 0;
    EXPECT_EQ(trues, 0);
    for (int i = 0; i < 1000; ++i) trues += r.randBool(100) ? 1 : 0;
    EXPECT_EQ(trues, 1000);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(std::abs(r.sign()), 1);

    std::vector<int> empty;
    // getObject() returns a pointer to an element of the vector, hence null when there is nothing
    // to pick.
    EXPECT_EQ(r.getObject(empty), nullptr);
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) picked.insert(*r.getObject(items));
    EXPECT_EQ(picked.size(), items.size());
    std::vector<int> shuffled = items;
    r.shuffle(shuffled);
    // Only the contents are checked, as a shuffle may rightly return the starting order.
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));
}

TEST(FlxRandom, ScriptsCallTheDrawsByName) {
    platform::registerClasses();
    auto r = std::make_shared<FlxRandom>(5);
    rt::Value self(r);
    for (int i = 0; i < 50; ++i) {
        // Scripts use int, float and bool, which are reserved words in C++ and so cannot be the
        // method names there. Excluding 2 from 1..3 leaves 1 and 3.
        auto v = rt::callMethod(self, "int", {rt::Value(1), rt::Value(3), rt::Value::array({rt::Value(2)})});
        ASSERT_TRUE(v.ok()) << rt::describe(v, "FlxRandom", "int");
        EXPECT_TRUE(v.value == rt::Value(1) || v.value == rt::Value(3));
    }
    auto f = rt::callMethod(self, "float", {});
    ASSERT_TRUE(f.ok()) << rt::describe(f, "FlxRandom", "float");
    EXPECT_TRUE(f.value.isFloat());
    auto b = rt::callMethod(self, "bool", {rt::Value(100)});
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.value, rt::Value(true));
    EXPECT_TRUE(rt::setField(self, "initialSeed", rt::Value(42)));
    // Setting the initial seed by name also resets the current one, as the C++ setter does.
    EXPECT_EQ(rt::getField(self, "currentSeed"), rt::Value(42));
}

TEST(FlxRandom, TheEngineOptionsSeedFlxGRandomAndFixTheDate) {
    platform::registerClasses();
    lime::EngineOptions options = lime::EngineOptions::headless();
    options.seed = 4242;
    options.date = lime::LocalDateTime{2022, 12, 24, 18, 30};
    options.saveRoot = "/tmp/veldor-save-root";
    lime::Application app(options);
    app.meta.set("company", "Studio");
    app.meta.set("file", "Game");
    flixel::FlxG::init(nullptr, 320, 240);

    EXPECT_EQ(flixel::FlxG::random->getInitialSeed(), 4242);
    FlxRandom same(4242);
    // Matching the first draw of a fresh source also shows that start-up took no value from the
    // shared one.
    EXPECT_EQ(flixel::FlxG::random->randInt(0, 1000), same.randInt(0, 1000));
    auto now = rt::Date::now();
    EXPECT_EQ(now->getFullYear(), 2022);
    // Months count from 0 here, so the 12 given in the options reads back as 11.
    EXPECT_EQ(now->getMonth(), 11);
    EXPECT_EQ(now->getHours(), 18);
    EXPECT_EQ(flixel::FlxSave::storageFolder(), "/tmp/veldor-save-root/Studio/Game");
    // Scripts reach the shared source through FlxG.
    EXPECT_EQ(rt::getPath(rt::Value(rt::resolveClass("flixel.FlxG")), "random.initialSeed"), rt::Value(4242));

    // The date override and the storage are static and outlive app, so they are reset for later
    // tests in this process. The checks above use EXPECT, which carries on after a failure; a
    // failed ASSERT would return before this.
    rt::Date::setNowOverride(std::nullopt);
    flixel::FlxSave::setStorage("", "", "");
}
