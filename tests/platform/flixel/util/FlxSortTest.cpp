/*
 * Checks the sign of the comparison results in both orders, then uses the comparison by y as a
 * sort predicate.
 */
#include "platform/flixel/util/FlxSort.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/flixel/FlxObject.h"

using flixel::FlxObject;
using flixel::FlxSort;

TEST(FlxSort, ComparesForBothOrders) {
    struct Case {
        int order;
        double a, b;
        int expected;
    } cases[] = {
        {FlxSort::ASCENDING, 1, 2, -1}, {FlxSort::ASCENDING, 2, 1, 1},   {FlxSort::ASCENDING, 3, 3, 0},
        {FlxSort::DESCENDING, 1, 2, 1}, {FlxSort::DESCENDING, 2, 1, -1}, {FlxSort::DESCENDING, 3, 3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FlxSort::byValues(c.order, c.a, c.b), c.expected) << c.a << " " << c.b;

    std::vector<std::shared_ptr<FlxObject>> objects;
    for (double y : {30.0, -5.0, 12.0}) objects.push_back(std::make_shared<FlxObject>(0, y));
    // std::sort wants a strict "less than", so a three-way result is compared with 0; using <=
    // would make equal items break its contract.
    std::sort(objects.begin(), objects.end(),
              [](const auto& a, const auto& b) { return FlxSort::byY(FlxSort::ASCENDING, a, b) < 0; });
    EXPECT_EQ(objects.front()->y.get(), -5.0);
    EXPECT_EQ(objects.back()->y.get(), 30.0);
    // A null object compares as smaller in ascending order instead of being dereferenced.
    EXPECT_EQ(FlxSort::byY(FlxSort::ASCENDING, nullptr, objects.back()), -1);
}
