/*
 * Checks the easing functions against a table of known points, then checks how they are looked up
 * by name. The first test fetches each curve through byName and evaluates it at 0, at 1 and at one
 * inner point, so a wrong name and a wrong formula both fail there. The second compares function
 * pointers and expects null for names that match nothing.
 */
#include "platform/flixel/tweens/FlxEase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using flixel::FlxEase;

namespace {

struct EaseCase {
    const char* name;
    double t;         // a point inside the curve
    double expected;  // the curve's value there
};

// Known values: polynomial powers of 1/2, the sine and circle at 45 degrees, the bounce's
// second parabola, the back overshoot, and the elastic curves a quarter of the way in
// (their midpoints sit on the axis).
const EaseCase kCases[] = {
    {"linear", 0.5, 0.5},
    {"quadIn", 0.5, 0.25},          {"quadOut", 0.5, 0.75},          {"quadInOut", 0.5, 0.5},
    {"cubeIn", 0.5, 0.125},         {"cubeOut", 0.5, 0.875},         {"cubeInOut", 0.25, 0.0625},
    {"quartIn", 0.5, 0.0625},       {"quartOut", 0.5, 0.9375},       {"quartInOut", 0.25, 0.03125},
    {"quintIn", 0.5, 0.03125},      {"quintOut", 0.5, 0.96875},      {"quintInOut", 0.25, 0.015625},
    {"sineIn", 0.5, 1 - std::sqrt(0.5)}, {"sineOut", 0.5, std::sqrt(0.5)}, {"sineInOut", 0.5, 0.5},
    {"circIn", 0.5, 1 - std::sqrt(0.75)}, {"circOut", 0.5, std::sqrt(0.75)},
    {"circInOut", 0.25, 0.0669872981077807},
    {"expoIn", 0.5, 0.03125},       {"expoOut", 0.5, 0.96875},       {"expoInOut", 0.25, 0.015625},
    {"bounceIn", 0.5, 0.234375},    {"bounceOut", 0.5, 0.765625},    {"bounceInOut", 0.25, 0.1171875},
    {"backIn", 0.5, -0.0876975},    {"backOut", 0.5, 1.0876975},     {"backInOut", 0.25, -0.09968184375},
    {"elasticIn", 0.25, 0.00390625}, {"elasticOut", 0.25, 1.125},    {"elasticInOut", 0.25, -0.0625},
    {"smoothStepIn", 0.5, 0.3125},  {"smoothStepOut", 0.5, 0.6875},  {"smoothStepInOut", 0.5, 0.5},
    {"smootherStepIn", 0.5, 0.20703125}, {"smootherStepOut", 0.5, 0.79296875},
    {"smootherStepInOut", 0.5, 0.5},
};

}  // namespace

TEST(FlxEase, EveryCurveStartsAtZeroEndsAtOneAndPassesItsKnownPoint) {
    ASSERT_EQ(std::size(kCases), 37u);
    // Only the counts are compared: a curve added to all() fails here until the table gets a row
    // and both numbers are raised.
    ASSERT_EQ(FlxEase::all().size(), 37u);
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        FlxEase::EaseFunction f = FlxEase::byName(c.name);
        // The pointer is called next, so a missing name has to end the test here.
        ASSERT_NE(f, nullptr);
        // The tight bound matters for expoIn: a plain 2^(10(t - 1)) gives about 0.00098 at 0 and
        // would fail.
        EXPECT_NEAR(f(0), 0, 1e-12);
        EXPECT_NEAR(f(1), 1, 1e-12);
        EXPECT_NEAR(f(c.t), c.expected, 1e-9);
    }
}

TEST(FlxEase, ByNameIsExactAndCaseSensitive) {
    EXPECT_EQ(FlxEase::byName("quadOut"), &FlxEase::quadOut);
    EXPECT_EQ(FlxEase::byName("quadout"), nullptr);
    EXPECT_EQ(FlxEase::byName(""), nullptr);
    EXPECT_EQ(FlxEase::byName("quad"), nullptr);
}
