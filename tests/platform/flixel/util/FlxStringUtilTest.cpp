/*
 * Compares formatted times with expected text, including negative and NaN input.
 */
#include "platform/flixel/util/FlxStringUtil.h"

#include <gtest/gtest.h>

#include <cmath>

using flixel::FlxStringUtil;

TEST(FlxStringUtil, FormatsMinutesAndSeconds) {
    struct Case {
        double seconds;
        bool showMS;
        const char* text;
    } cases[] = {
        {0, false, "0:00"},      {5.9, false, "0:05"},      {65, false, "1:05"},     {599.99, false, "9:59"},
        {3600, false, "60:00"},  {-3, false, "0:00"},       {NAN, false, "0:00"},    {65.25, true, "1:05.25"},
        {1.3, true, "0:01.30"},  {59.999, true, "0:59.99"},
    };
    // Fractions are cut, not rounded: 59.999 gives 0:59.99. Minutes are not carried into hours, so
    // 3600 gives 60:00.
    for (const Case& c : cases) EXPECT_EQ(FlxStringUtil::formatTime(c.seconds, c.showMS), c.text) << c.seconds;
}
