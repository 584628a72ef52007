/*
 * Checks FlxMath's rounding, clamping, interpolation and parity helpers on fixed values, with the
 * edge cases beside the plain ones.
 */
#include "platform/flixel/math/FlxMath.h"

#include <gtest/gtest.h>

#include <cmath>

using flixel::FlxMath;

// Halves go towards positive infinity, so -2.25 becomes -2.2. A negative precision rounds left of
// the point: 1250 at -2 is 12.5 hundreds, giving 1300.
TEST(FlxMath, RoundsDecimalsHalvesUp) {
    struct Case {
        double value;
        int precision;
        double expected;
    } cases[] = {
        {2.25, 1, 2.3},   {-2.25, 1, -2.2}, {0.1 + 0.2, 1, 0.3}, {1.23456, 2, 1.23}, {1.235, 0, 1},
        {2.5, 0, 3},      {-2.5, 0, -2},    {1250, -2, 1300},    {0.05, 1, 0.1},     {7, 3, 7},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(FlxMath::roundDecimal(c.value, c.precision), c.expected) << c.value;
}

TEST(FlxMath, BoundsLerpsAndRemaps) {
    EXPECT_EQ(FlxMath::bound(5, 0, 3), 3);
    EXPECT_EQ(FlxMath::bound(-5, 0, 3), 0);
    EXPECT_EQ(FlxMath::bound(2, 0, 3), 2);
    EXPECT_EQ(FlxMath::bound(-5, NAN, 3), -5);  // a missing bound does not clamp
    EXPECT_DOUBLE_EQ(FlxMath::lerp(10, 20, 0.25), 12.5);
    // The ratio is not clamped: 10 + 2 * 10 = 30.
    EXPECT_DOUBLE_EQ(FlxMath::lerp(10, 20, 2), 30);
    // A reversed source range works: (0.25 - 1) / (0 - 1) = 0.75.
    EXPECT_DOUBLE_EQ(FlxMath::remapToRange(0.25, 1, 0, 0, 1), 0.75);
    EXPECT_DOUBLE_EQ(FlxMath::remapToRange(5, 0, 10, 100, 200), 150);
    EXPECT_TRUE(FlxMath::isEven(-4));
    // In C++ -3 % 2 is -1, so a parity test must not compare with 1.
    EXPECT_TRUE(FlxMath::isOdd(-3));
    EXPECT_FALSE(FlxMath::isOdd(0));
    EXPECT_EQ(FlxMath::maxInt(-1, 2), 2);
    EXPECT_EQ(FlxMath::minInt(-1, 2), -1);
}
